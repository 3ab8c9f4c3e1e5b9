// The hero's input snapshot: where it comes from on each platform, what the "last" pairs
// remember, and the overlay's life.

#include "game/player/input/joysticks_ui_controller.h"
#include "game/player/input/touch_controls.h"
#include "hero_fixture.h"

namespace {

using herotest::flatGround;
using herotest::json;

/// A touch overlay whose pad and buttons the test sets directly.
class FakeTouchControls : public ek::Component, public TouchControls {
  EK_COMPONENT(FakeTouchControls)
 public:
  // Tests write these fields directly, and the hero sees them in its next input sample. Held and
  // down are separate, so Jump can be held without counting as a new press.
  ek::Vec2 pad;
  bool dashHeld = false, jumpHeld = false, jumpDown = false;
  // Names other than the ones handled here read as a centred pad or an unpressed button.
  ek::Vec2 padDirection(std::string_view name) const override { return name == "DPad" ? pad : ek::Vec2{}; }
  bool buttonHeld(std::string_view name) const override {
    return (name == "Dash" && dashHeld) || (name == "Jump" && jumpHeld);
  }
  bool buttonDown(std::string_view name) const override { return name == "Jump" && jumpDown; }
};

class ControlsTest : public herotest::HeroFixture {
 protected:
  // Both steps must come before loadFloor: the overlay is built from this template, and its fake
  // component can be created only once the type is registered.
  ControlsTest() {
    world->registry().add<FakeTouchControls>();
    world->data().addTemplate("UI/Screens/Joysticks",
                              {{"name", "Joysticks"},
                               {"components", {{{"type", "JoysticksUIController"}}, {{"type", "FakeTouchControls"}}}}});
  }
  // Looked up on each call instead of being stored, because hiding the overlay destroys it and a
  // later access builds another.
  FakeTouchControls* overlay() {
    return JoysticksUIController::instance()->gameObject().getComponent<FakeTouchControls>();
  }
  /// Rolls begun over `seconds` (rising edges of playerIsRolling).
  int rollsDuring(double seconds) {
    int rolls = 0;
    // Starts from the current state so that a roll already under way isn't counted as a new one.
    bool was = hero->playerIsRolling;
    double until = world->clock().time() + seconds;
    while (world->clock().time() < until) {
      step();
      if (hero->playerIsRolling && !was) ++rolls;
      was = hero->playerIsRolling;
    }
    return rolls;
  }
};

TEST_F(ControlsTest, OnPcHoldingDashRollsOnce) {
  loadFloor(json::array({flatGround()}), {0, 1}, "PC");
  press("Dash");
  EXPECT_EQ(rollsDuring(1.5), 1);
}

TEST_F(ControlsTest, OnAndroidHoldingDashRollsAgainAfterEachRoll) {
  loadFloor(json::array({flatGround()}), {0, 1}, "Android");
  overlay()->dashHeld = true;
  // A roll takes one frame to begin and 0.2 s to run.
  EXPECT_GE(rollsDuring(1.5), 5);
  overlay()->dashHeld = false;
  // Twenty frames, about 0.33 s, let a roll in progress finish before counting starts again.
  step(20);
  EXPECT_EQ(rollsDuring(0.5), 0);
}

TEST_F(ControlsTest, OnAndroidTheSnapshotComesFromTheOverlayNotTheKeyboard) {
  loadFloor(json::array({flatGround()}), {0, 1}, "Android");
  stick(-1, 0);  // the engine's named axes are not read on this platform
  overlay()->pad = {0.5f, 0};
  overlay()->jumpHeld = true;
  step();
  EXPECT_EQ(hero->movementDirection, (ek::Vec2{0.5f, 0}));
  EXPECT_TRUE(hero->jumpButtonIsBeingPressed);
  EXPECT_FALSE(hero->jumpButtonPressed);
}

TEST_F(ControlsTest, EachAxisRemembersItsLastNonZeroValue) {
  loadFloor(json::array({flatGround()}));
  EXPECT_EQ(hero->lastmovementDirection, (ek::Vec2{}));
  struct Step {
    ek::Vec2 stick;
    ek::Vec2 last;
  };
  // The rows build on each other, so their order matters. After (1, 0), the stick at (0, -1)
  // changes only y and gives (1, -1).
  const Step steps[] = {
      {{1, 0}, {1, 0}},
      {{0, -1}, {1, -1}},
      {{0, 0}, {1, -1}},
      {{-0.5f, 0}, {-0.5f, -1}},
      {{0, 0.25f}, {-0.5f, 0.25f}},
  };
  for (const Step& s : steps) {
    stick(s.stick.x, s.stick.y);
    step();
    EXPECT_EQ(hero->movementDirection, s.stick);
    EXPECT_EQ(hero->lastmovementDirection, s.last) << s.stick.x << "," << s.stick.y;
    EXPECT_EQ(hero->movementDirectionNoZero, s.last);
  }
}

TEST_F(ControlsTest, AnUnsampledFrameKeepsTheLastSnapshotIncludingPresses) {
  loadFloor(json::array({flatGround()}));
  press("Attack");
  step();
  ASSERT_TRUE(hero->attackButtonPressed);
  // With sampling off, a press that normally lasts one frame stays set. Attack is still held when
  // sampling resumes, but it is no longer a new press, so the flag clears.
  hero->isControlable = false;
  step(5);
  EXPECT_TRUE(hero->attackButtonPressed);
  hero->isControlable = true;
  step();
  EXPECT_FALSE(hero->attackButtonPressed);
}

TEST_F(ControlsTest, HidingTheOverlayDestroysItAndTheNextAccessBuildsAFreshOne) {
  loadFloor(json::array({flatGround()}), {0, 1}, "Android");
  JoysticksUIController* first = JoysticksUIController::instance();
  overlay()->dashHeld = true;
  // The handle turns false once its component is destroyed, whereas `first` would be left
  // dangling; it must not be used after the step.
  ek::Handle<JoysticksUIController> old = first;
  first->HideControls();
  step();
  EXPECT_FALSE(old);
  JoysticksUIController* second = JoysticksUIController::instance();
  ASSERT_NE(second, nullptr);
  EXPECT_FALSE(overlay()->dashHeld);
  EXPECT_TRUE(second->gameObject().keptAcrossLoads());
}

// The real overlay template: its pad feeds the engine's "DPad" axes, which the hero reads
// on Android, while the keyboard's "Horizontal" is ignored there.
class RealOverlayTest : public herotest::HeroFixture {};

TEST_F(RealOverlayTest, OnAndroidTheOverlaysPadMovesTheHero) {
  loadFloor(json::array({flatGround()}), {0, 1}, "Android");
  // existing() is checked before instance(), which would build an overlay if none were there and
  // so hide a floor that failed to show one.
  ASSERT_NE(JoysticksUIController::existing(), nullptr) << "shown on a floor when playing as Android";
  ASSERT_NE(JoysticksUIController::instance()->controls(), nullptr);
  // The two sources push in opposite directions, so the sign of the movement tells which one was
  // read.
  axis("DPad.x", 1);
  axis("Horizontal", -1);
  step(10);
  EXPECT_EQ(hero->movementDirection.x, 1);
  EXPECT_FLOAT_EQ(velocity().x, hero->speed);
}

}  // namespace
