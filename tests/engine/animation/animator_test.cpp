// Animator timing over game time: key-frame events fire once at the right moment, speed 0
// freezes, unknown states change nothing, frames reach the sprite renderer.

#include <gtest/gtest.h>

#include <cmath>

#include "engine/animation/animator.h"
#include "engine/core/game_object.h"
#include "engine/render/sprite_renderer.h"
#include "support/world_fixture.h"

namespace {

// Plays clips on one scene object, Actor, and checks when their effects arrive. The Animator sends
// its key-frame events as messages to the Receiver on the same object, which files each with the
// game time of the frame it came in. The tests start a state, step the world and compare those
// times, the frame index and the sprite's name with the clip's arithmetic.
class Receiver : public ek::Component {
  EK_COMPONENT(Receiver)
 public:
  struct Call {
    std::string name;
    ek::MessageArg arg;
    double time;
  };
  std::vector<Call> calls;
  bool onMessage(std::string_view name, const ek::MessageArg& arg) override {
    calls.push_back({std::string(name), arg, world().clock().time()});
    return true;
  }
  int count(std::string_view name) const {
    return static_cast<int>(std::count_if(calls.begin(), calls.end(), [&](const Call& c) { return c.name == name; }));
  }
};

class AnimatorTest : public ektest::WorldFixture {
 protected:
  AnimatorTest() {
    // Must come before loadScene, which finds the component by its type name "Receiver".
    world->registry().add<Receiver>();
    // Idle is the default state and loops in 1 s (4 frames at 4 fps). Attack lasts 1 s without
    // looping, its events falling due at 0.3, 0.5 and 0.9 s. Loop passes in 0.2 s. Attack and Loop
    // give only a frameCount, so they have timing but no images.
    nlohmann::json states = nlohmann::json::array(
        {{{"name", "Idle"}, {"frames", {"a.png", "b.png", "c.png", "d.png"}}, {"frameRate", 4}},
         {{"name", "Attack"},
          {"frameCount", 10},
          {"frameRate", 10},
          {"loop", false},
          {"events",
           {{{"frame", 3}, {"function", "Attack"}},
            {{"time", 0.5}, {"function", "ChangeLocalPosition"}, {"arg", "1.5,-0.25"}},
            {{"frame", 9}, {"function", "Scale"}, {"arg", 0.5}}}}},
         {{"name", "Loop"}, {"frameCount", 2}, {"frameRate", 10}, {"events", {{{"frame", 0}, {"function", "Tick"}}}}}});
    loadScene("Anim", {{"objects",
                        {{{"name", "Actor"},
                          {"components",
                           {{{"type", "SpriteRenderer"}}, {{"type", "Animator"}, {"states", states}}, {{"type", "Receiver"}}}}}}}});
    actor = world->find("Actor");
    animator = actor->getComponent<ek::Animator>();
    receiver = actor->getComponent<Receiver>();
  }
  ek::GameObject* actor = nullptr;
  ek::Animator* animator = nullptr;
  Receiver* receiver = nullptr;
};

TEST_F(AnimatorTest, AnEventAtFrame3Of10FpsFiresOnce0_3SecondsAfterTheStateStarts) {
  // Five frames first, so that the state starts at a clock time other than zero and the event has
  // to be timed from the start of the state.
  step(5);
  animator->play("Attack");
  double started = world->clock().time();
  while (receiver->count("Attack") == 0 && world->clock().time() < started + 1) step();
  // An assertion, since front() on an empty list is undefined. The search above gives up after 1
  // s, so a lost event fails here instead of hanging. Attack at 0.3 s comes before the other two
  // events, so front() is the right call.
  ASSERT_EQ(receiver->count("Attack"), 1);
  double firedAfter = receiver->calls.front().time - started;
  EXPECT_GE(firedAfter, 0.3 - 1e-6);
  EXPECT_LT(firedAfter, 0.3 + kFrame) << "on the first frame at least 0.3 s later";

  // State time runs on past the end, to about 3.3 lengths of the clip, while the frame index stops
  // at the last of 0 to 9.
  stepSeconds(3);  // the clip ended long ago and holds its last frame
  EXPECT_EQ(receiver->count("Attack"), 1);
  EXPECT_EQ(animator->currentFrame(), 9);
  EXPECT_GT(animator->normalizedTime(), 1);

  animator->play("Attack");  // a restart fires it again
  stepSeconds(0.35);
  EXPECT_EQ(receiver->count("Attack"), 2);
}

TEST_F(AnimatorTest, EventsCarryTheirArgument) {
  animator->play("Attack");
  // Past the last event at 0.9 s and the end of the clip at 1.0 s, so all three events have come.
  stepSeconds(1.1);
  ASSERT_EQ(receiver->count("ChangeLocalPosition"), 1);
  ASSERT_EQ(receiver->count("Scale"), 1);
  for (const auto& call : receiver->calls) {
    if (call.name == "ChangeLocalPosition") {
      // std::get throws when the variant holds another type, so these lines check the type too:
      // text stays a string, a number arrives as a float, and an event without "arg" carries
      // monostate.
      EXPECT_EQ(std::get<std::string>(call.arg), "1.5,-0.25");
    } else if (call.name == "Scale") {
      EXPECT_FLOAT_EQ(std::get<float>(call.arg), 0.5f);
    } else {
      EXPECT_TRUE(std::holds_alternative<std::monostate>(call.arg));
    }
  }
}

TEST_F(AnimatorTest, SpeedZeroFreezesThePoseAndTheEvents) {
  animator->play("Attack");
  // At 0.15 s the clip is on frame 1, short of the event at 0.3 s. The 2 s spent frozen must not
  // count: 0.2 s more at speed 1 makes 0.35 s and fires it.
  stepSeconds(0.15);
  animator->setSpeed(0);
  int frame = animator->currentFrame();
  float t = animator->normalizedTime();
  stepSeconds(2);
  EXPECT_EQ(animator->currentFrame(), frame);
  EXPECT_EQ(animator->normalizedTime(), t);
  EXPECT_EQ(receiver->count("Attack"), 0);
  animator->setSpeed(1);
  stepSeconds(0.2);
  EXPECT_EQ(receiver->count("Attack"), 1);
}

TEST_F(AnimatorTest, AnUnknownStateIsAWarningAndNoChange) {
  animator->play("Attack");
  stepSeconds(0.2);
  double time = animator->stateTime();
  EXPECT_FALSE(animator->play("WallSliding"));
  EXPECT_TRUE(ek::Log::global().contains("no state \"WallSliding\"", ek::LogLevel::Warning));
  EXPECT_EQ(animator->currentStateName(), "Attack");
  EXPECT_EQ(animator->stateTime(), time);
  // 0.2 + 0.2 = 0.4 s passes the event at 0.3 s. Had the failed play() restarted the clip, it
  // would be at 0.2 s with nothing fired.
  stepSeconds(0.2);
  EXPECT_EQ(receiver->count("Attack"), 1) << "the running state carried on";
}

TEST_F(AnimatorTest, TheDefaultStateLoopsItsFramesOntoTheSprite) {
  auto* sprite = actor->getComponent<ek::SpriteRenderer>();
  EXPECT_EQ(animator->currentStateName(), "Idle") << "the first state when none is named";
  // No step has run yet: the first image is on the sprite as soon as the scene is loaded.
  EXPECT_EQ(sprite->sprite, "a.png");
  stepSeconds(0.25);
  EXPECT_EQ(sprite->sprite, "b.png");
  stepSeconds(1.0);  // one full loop of 4 frames at 4 fps
  EXPECT_EQ(sprite->sprite, "b.png");
  // Whole loops are counted in: 1.25 s over a 1 s clip gives 1.25, not 0.25.
  EXPECT_NEAR(animator->normalizedTime(), 1.25, 0.01);
}

TEST_F(AnimatorTest, ALoopingStateFiresItsEventsOncePerPass) {
  animator->play("Loop");
  step();
  EXPECT_EQ(receiver->count("Tick"), 1) << "frame 0 fires on the start frame";
  stepSeconds(1.0 - 1e-3);  // five passes of 0.2 s
  // One tick from the first pass and one from each of the five passes begun since.
  EXPECT_EQ(receiver->count("Tick"), 6);
}

TEST_F(AnimatorTest, AnEventWithoutReceiverWarnsOnce) {
  // The component is freed during this step, so the fixture's receiver pointer must not be used
  // from here on. The log is read instead.
  world->destroy(receiver);
  step();
  animator->play("Attack");
  stepSeconds(0.4);
  // Each play runs 0.4 s and reaches the event at 0.3 s, so the event goes unreceived twice but
  // may be reported once.
  animator->play("Attack");
  stepSeconds(0.4);
  int warnings = 0;
  for (const auto& line : ek::Log::global().lines())
    if (line.text.find("no receiver for event \"Attack\"") != std::string::npos) ++warnings;
  EXPECT_EQ(warnings, 1);
}

}  // namespace
