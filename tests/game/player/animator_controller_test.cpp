// The animation driver: plays by id once, pauses, and takes offsets from clip events in any
// locale.

#include <clocale>
#include <locale>

#include "engine/animation/animator.h"
#include "engine/ui/image.h"
#include "game/inventory/hero_inventory_repository.h"
#include "game/player/animation/animation_position.h"
#include "game/player/animation/animation_reporters.h"
#include "game/player/animation/animator_controller.h"
#include "support/world_fixture.h"

namespace {

// Builds a scene with one Actor whose Animator has three four-frame states, Idle, Run and Fall, at
// 10 frames a second, beside the AnimatorController under test. The tests make requests through
// `driver`, or send messages to `actor` as clip events do, and read the outcome from `animator`
// and the transform. Time moves only when a test calls step(), so a value read twice without a
// step between can be compared exactly. The three pointers refer to objects of the loaded scene
// and are looked up afresh for each test.
class AnimatorControllerTest : public ektest::WorldFixture {
 protected:
  void SetUp() override {
    // The nested lists follow nlohmann::json's rule: a list made up of pairs that each begin with
    // a string becomes an object, and other lists become arrays. That is why each object inside an
    // array needs its own extra level of braces.
    loadScene("Anim", {{"objects",
                        {{{"name", "Actor"},
                          {"components",
                           {{{"type", "Animator"},
                             {"defaultState", "Idle"},
                             {"states",
                              {{{"name", "Idle"}, {"frameCount", 4}, {"frameRate", 10}},
                               {{"name", "Run"}, {"frameCount", 4}, {"frameRate", 10}},
                               {{"name", "Fall"}, {"frameCount", 4}, {"frameRate", 10}}}}},
                            {{"type", "AnimatorController"}}}}}}}});
    actor = world->find("Actor");
    animator = actor->getComponent<ek::Animator>();
    driver = actor->getComponent<AnimatorController>();
  }
  ek::GameObject* actor = nullptr;
  ek::Animator* animator = nullptr;
  AnimatorController* driver = nullptr;
};

TEST_F(AnimatorControllerTest, RequestingTheSameIdEveryFrameDoesNotRestartIt) {
  for (int i = 0; i < 20; ++i) {
    driver->PlayAnimation(AnimationId::Run);
    step();
  }
  EXPECT_EQ(animator->currentStateName(), "Run");
  // Had each request restarted the clip, the time would never get past about one frame. Twenty
  // full frames show that only the first request started it.
  EXPECT_NEAR(animator->stateTime(), 20 * kFrame, 1e-4);
}

TEST_F(AnimatorControllerTest, AFirstIdleRequestIsIgnoredBecauseIdleIsWhereItStarts) {
  step(10);
  // Ten frames in, the state time is well above zero, so a restart would be visible as a drop.
  double before = animator->stateTime();
  driver->PlayAnimation(AnimationId::Idle);
  EXPECT_EQ(animator->stateTime(), before);  // not restarted
  EXPECT_EQ(driver->currentAnimation, AnimationId::Idle);
}

TEST_F(AnimatorControllerTest, APausedAnimatorStartsTheNextStateFrozen) {
  driver->PauseAnimation();
  driver->PlayAnimation(AnimationId::Fall);
  step(10);
  EXPECT_EQ(animator->currentStateName(), "Fall");
  // The state switches even while paused, but its time stands still, so ten steps leave it on
  // frame 0. After unpausing, the same ten steps last longer than one clip frame.
  EXPECT_EQ(animator->currentFrame(), 0);
  driver->UnpauseAnimation();
  step(10);
  EXPECT_GT(animator->currentFrame(), 0);
}

TEST_F(AnimatorControllerTest, AnIdWithoutAStateLeavesTheAnimatorButIsRemembered) {
  driver->PlayAnimation(AnimationId::Run);
  driver->PlayAnimation(AnimationId::WallSliding);  // not a state of this animator
  EXPECT_EQ(animator->currentStateName(), "Run");
  // The two results differ on purpose: the animator stays on the last state it could play, while
  // the remembered id follows the request.
  EXPECT_EQ(driver->currentAnimation, AnimationId::WallSliding);
}

TEST_F(AnimatorControllerTest, PlayingAClipByNameKeepsTheRememberedId) {
  driver->PlayAnimation(AnimationId::Run);
  // The string argument picks the overload that takes a state's name. It switches the animator but
  // leaves currentAnimation alone, so id and visible state can disagree from here on.
  driver->PlayAnimation(std::string("Fall"));
  EXPECT_EQ(animator->currentStateName(), "Fall");
  // The id still says Run, so asking for Run again does nothing.
  driver->PlayAnimation(AnimationId::Run);
  EXPECT_EQ(animator->currentStateName(), "Fall");
}

TEST_F(AnimatorControllerTest, OffsetEventsMoveTheSpriteObjectThroughMessages) {
  // The start has a depth of 5 so that its loss shows: each handler writes z as 0. The single-axis
  // ones keep the other axis, giving (2, 4, 0) and then (2, -1, 0), while the text form replaces
  // both.
  actor->transform().setLocalPosition({3, 4, 5});
  EXPECT_TRUE(actor->sendMessage("ChangeLocalPositionX", 2.0f));
  EXPECT_EQ(actor->transform().localPosition(), (ek::Vec3{2, 4, 0}));
  EXPECT_TRUE(actor->sendMessage("ChangeLocalPositionY", -1.0f));
  EXPECT_EQ(actor->transform().localPosition(), (ek::Vec3{2, -1, 0}));
  EXPECT_TRUE(actor->sendMessage("ChangeLocalPosition", std::string("1.5,-0.25")));
  EXPECT_EQ(actor->transform().localPosition(), (ek::Vec3{1.5f, -0.25f, 0}));
  // Attack and UsePowerUp reach nobody here, but clips that fire them find a receiver.
  EXPECT_TRUE(actor->sendMessage("Attack"));
  EXPECT_TRUE(actor->sendMessage("UsePowerUp"));
}

// Writes decimals with a comma, as many device languages do.
struct CommaDecimal : std::numpunct<char> {
  char do_decimal_point() const override { return ','; }
  // The inherited grouping is empty, so this separator is not skipped in input. A stream using
  // this facet stops at the "." and reads "1.5" as 1, which is the misreading the test below would
  // catch.
  char do_thousands_sep() const override { return '.'; }
};

// Whatever the process locale writes decimals with, "." is the decimal point: the C++ global
// locale is switched to a comma-decimal one, and the C locale too when one is installed.
TEST_F(AnimatorControllerTest, OffsetTextUsesADecimalPointInAnyLocale) {
  // The locale owns the new facet and frees it with its last copy. A locale built this way has no
  // name, so it can't be relied on to change the C locale, which is therefore switched separately.
  std::locale previousGlobal = std::locale::global(std::locale(std::locale::classic(), new CommaDecimal));
  // Copied into a string because the returned pointer refers to storage that later setlocale calls
  // may overwrite.
  std::string previousC = std::setlocale(LC_ALL, nullptr);
  // setlocale returns null and changes nothing when a name isn't installed, so the loop stops at
  // the first that is. With none installed, just the C++ half is exercised.
  for (const char* name : {"de_DE.UTF-8", "fr_FR.UTF-8", "es_ES.UTF-8"})
    if (std::setlocale(LC_ALL, name)) break;
  driver->ChangeLocalPosition("1.5,-0.25");
  // Both locales are process-wide, so they are put back before the check; its failure text and
  // later tests then run under the old ones.
  std::setlocale(LC_ALL, previousC.c_str());
  std::locale::global(previousGlobal);
  EXPECT_EQ(actor->transform().localPosition(), (ek::Vec3{1.5f, -0.25f, 0}));
}

// An observer object that counts attack moments.
class AttackCounter : public ek::Component, public IAnimationReporter {
  EK_COMPONENT(AttackCounter)
 public:
  int attacks = 0;
  void OnAttack() override { ++attacks; }
};

struct CountingOwner : IAnimatorController {
  int powerUps = 0, attacks = 0;
  void OnUsePowerUp() override { ++powerUps; }
  void OnAnimationAttack() override { ++attacks; }
};

class AnimatorEventsTest : public ektest::WorldFixture {
 protected:
  // The type must be registered before loadScene meets "AttackCounter" in the scene data, and the
  // constructor runs ahead of every test body.
  AnimatorEventsTest() { world->registry().add<AttackCounter>(); }
};

// A clip's key-frame events reach the registered owner and every observer.
TEST_F(AnimatorEventsTest, ClipEventsReachTheOwnerAndTheObservers) {
  // The Attack clip fires one event on frame 1 and another on frame 2. The observer list holds a
  // null after the real path, so an empty slot has to be tolerated too.
  loadScene("Events",
            {{"objects",
              {{{"name", "Observer"}, {"components", {{{"type", "AttackCounter"}}}}},
               {{"name", "Actor"},
                {"components",
                 {{{"type", "Animator"},
                   {"states",
                    {{{"name", "Idle"}, {"frameCount", 2}, {"frameRate", 10}},
                     {{"name", "Attack"},
                      {"frameCount", 4},
                      {"frameRate", 10},
                      {"loop", false},
                      {"events", {{{"frame", 1}, {"function", "Attack"}}, {{"frame", 2}, {"function", "UsePowerUp"}}}}}}}},
                  {{"type", "AnimatorController"}, {"animationObservers", {"/Observer", nullptr}}}}}}}}});
  auto* driver = world->find("Actor")->getComponent<AnimatorController>();
  CountingOwner owner;
  driver->Initialize(&owner);
  driver->PlayAnimation(AnimationId::Attack);
  // Four frames at 10 a second last 0.4 s, and 30 steps take 0.5 s, so the clip plays to its end.
  // As it does not loop, each event can fire only once.
  step(30);
  EXPECT_EQ(owner.attacks, 1);
  EXPECT_EQ(owner.powerUps, 1);
  EXPECT_EQ(world->find("Observer")->getComponent<AttackCounter>()->attacks, 1);
  // The driver holds the address of a local object, so it must let go before `owner` goes out of
  // scope; the world outlives this body.
  driver->Initialize(nullptr);
}

// With nothing equipped the rig shows no weapon and no shield picture, whatever its images
// showed before.
TEST_F(AnimatorEventsTest, AnEmptyHandShowsNoPicture) {
  loadScene("Rig", {{"objects",
                     {{{"name", "Canvas"},
                       {"components", {{{"type", "Canvas"}}}},
                       {"children",
                        {{{"name", "Weapon"}, {"components", {{{"type", "Image"}, {"sprite", "sprites/sword.png"}}}}},
                         {{"name", "Shield"}, {"components", {{{"type", "Image"}, {"sprite", "sprites/shield.png"}}}}}}}},
                      {{"name", "Rig"},
                       {"components",
                        {{{"type", "AnimationPosition"},
                          {"weaponSprite", "/Canvas/Weapon"},
                          {"shieldSprite", "/Canvas/Shield"},
                          {"weaponData", {{{"x", 0.1f}, {"y", 0.2f}}}}}}}}}}});
  auto picture = [&](const char* hand) {
    return world->find("Canvas")->transform().find(hand)->gameObject().getComponent<ek::Image>();
  };
  // A new game starts with a sword and a shield in hand; empty both.
  EXPECT_EQ(picture("Weapon")->sprite, InventorySystem::HeroInventoryRepository::instance()->GetPrimaryWeapon()->itemSprite);
  // No step follows the removals, so the pictures have to be up to date without a frame passing.
  InventorySystem::HeroInventoryRepository::instance()->RemoveMeleeWeapon();
  InventorySystem::HeroInventoryRepository::instance()->RemoveShield();
  for (const char* hand : {"Weapon", "Shield"}) {
    ek::Image* image = picture(hand);
    EXPECT_FALSE(image->enabled()) << hand;
    EXPECT_EQ(image->sprite, "") << hand;
  }
}

TEST(ParseLocalPosition, AcceptsTwoNumbersAndRejectsEverythingElse) {
  struct Case {
    const char* text;
    bool parses;
    ek::Vec2 value;
  };
  // Accepted texts may have spaces around a number, a leading plus, an exponent, or
  // accounting-style parentheses, which make "(0.5)" mean -0.5. Rejected ones have a missing part,
  // another separator, a third part or trailing letters.
  const Case cases[] = {
      {"1.5,-0.25", true, {1.5f, -0.25f}},
      {" 2 , 3 ", true, {2, 3}},
      {"+1,(0.5)", true, {1, -0.5f}},
      {"1e1,-2.5E-1", true, {10, -0.25f}},
      {"1.5", false, {}},
      {"a,b", false, {}},
      {"1.5;2", false, {}},
      {"1,5,2", false, {}},
      {",", false, {}},
      {"", false, {}},
      {"1.5x,2", false, {}},
  };
  for (const Case& c : cases) {
    auto parsed = parseLocalPosition(c.text);
    EXPECT_EQ(parsed.has_value(), c.parses) << c.text;
    // EXPECT does not end the test, so the optional is tested again before it is dereferenced. A
    // text that parsed against expectation has no value to compare.
    if (parsed && c.parses) {
      EXPECT_EQ(*parsed, c.value) << c.text;
    }
  }
}

TEST_F(AnimatorControllerTest, BadOffsetTextLeavesThePositionAlone) {
  actor->transform().setLocalPosition({3, 4, 0});
  // The first text lacks the comma and the second has one but no numbers. Starting from non-zero x
  // and y means a fallback to 0 would show.
  driver->ChangeLocalPosition("3;4");
  driver->ChangeLocalPosition("left,right");
  EXPECT_EQ(actor->transform().localPosition(), (ek::Vec3{3, 4, 0}));
}

}  // namespace
