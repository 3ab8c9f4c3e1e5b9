// The hero on the ground and in the air: landing, gravity shaping, drop-through, roll,
// running and facing, driven by scripted controls.

#include "engine/audio/audio_system.h"
#include "engine/physics/collider_2d.h"
#include "hero_fixture.h"

namespace {

using herotest::box;
using herotest::flatGround;
using herotest::json;
using herotest::oneWayPlatform;

class LocomotionTest : public herotest::HeroFixture {};

// Ground to the left of x = 0 with its top at 0; far below it, a lower floor at y = -12.
json ledgeOverLongDrop() {
  return json::array({box("Upper", "Ground", {-15, -0.5f}, {30, 1}), box("Lower", "Ground", {15, -12.5f}, {30, 1})});
}

TEST_F(LocomotionTest, WalkingOffALedgeNeverPausesOnLandingNorShakes) {
  loadFloor(ledgeOverLongDrop(), {-2, 1});
  stick(1, 0);
  ASSERT_TRUE([&] {
    for (int i = 0; i < 60 && hero->playerIsOnGround; ++i) step();
    return !hero->playerIsOnGround;
  }());
  ASSERT_TRUE(stepUntilLanded());
  bool paused = false;
  for (int i = 0; i < 60; ++i, step()) paused = paused || hero->isRestoringFromFall;
  EXPECT_LT(position().y, -10);
  EXPECT_FALSE(paused);
  EXPECT_EQ(shakes(), 0);
  EXPECT_NE(animation(), AnimationId::FallOnGround);
}

// A jump that ends after a long fall pauses and shakes; a jump on flat ground only pauses.
struct LandingCase {
  const char* name;
  float runX;  // stick while airborne
  bool shakes;
};
class LandingTest : public herotest::HeroFixture, public ::testing::WithParamInterface<LandingCase> {};

TEST_P(LandingTest, LandingAfterAJumpPausesAndShakesTheCameraFromHighUp) {
  const LandingCase& c = GetParam();
  loadFloor(ledgeOverLongDrop(), {-1, 1});
  stick(c.runX, 0);
  tap("Jump");
  step(5);
  ASSERT_FALSE(hero->playerIsOnGround);
  ASSERT_TRUE(stepUntilLanded());
  // The pause starts once playerIsJumping is set, at most 0.4 s after take-off.
  bool paused = false;
  for (int i = 0; i < 40 && !paused; ++i, step()) paused = hero->isRestoringFromFall;
  EXPECT_TRUE(paused);
  EXPECT_EQ(animation(), AnimationId::FallOnGround);
  EXPECT_EQ(shakes(), c.shakes ? 1 : 0);
  if (c.shakes) {
    EXPECT_GE(hero->distanceJump, 8);
  } else {
    EXPECT_LT(hero->distanceJump, 8);
  }
  stepSeconds(0.2);
  EXPECT_FALSE(hero->isRestoringFromFall);
}

INSTANTIATE_TEST_SUITE_P(Falls, LandingTest,
                         ::testing::Values(LandingCase{"InPlace", 0, false}, LandingCase{"OffTheLedge", 1, true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(LocomotionTest, ReleasingJumpWhileRisingGivesALowerJump) {
  loadFloor(json::array({flatGround()}));
  auto apexAfterHolding = [&](int heldFrames) {
    float start = position().y, apex = start;
    press("Jump");
    for (int i = 0; i < 120; ++i) {
      if (i == heldFrames) release("Jump");
      step();
      apex = std::max(apex, position().y);
    }
    EXPECT_TRUE(hero->playerIsOnGround);
    return apex - start;
  };
  float full = apexAfterHolding(100);
  float hop = apexAfterHolding(3);
  // Rising at g * lowJumpMultiplier from the start halves the height; releasing a few
  // frames late gives a little more.
  EXPECT_GT(full, 2.0f);
  EXPECT_LT(hop, full * 0.65f);
  EXPECT_GT(hop, full * 0.45f);
}

struct DropCase {
  const char* name;
  bool onPlatform;
};
class DropThroughTest : public herotest::HeroFixture, public ::testing::WithParamInterface<DropCase> {};

TEST_P(DropThroughTest, DownAndJumpDropsThroughAOneWayPlatformButJumpsOnGround) {
  const DropCase& c = GetParam();
  loadFloor(json::array({flatGround(), oneWayPlatform("Platform", {6, 2.85f}, {4, 0.3f})}),
            c.onPlatform ? ek::Vec2{6, 4} : ek::Vec2{0, 1});
  float startY = position().y;
  stick(0, -1);
  tap("Jump");
  ek::Collider2D* body = hero->collider2D.get();
  if (c.onPlatform) {
    EXPECT_TRUE(hero->playerIsGettingOffGround);
    EXPECT_FALSE(body->enabled());
    stepSeconds(0.38);
    EXPECT_FALSE(body->enabled()) << "collider back before 0.4 s";
    EXPECT_LT(position().y, startY - 1);
    ASSERT_TRUE(stepUntilLanded());
    step(2);
    EXPECT_TRUE(body->enabled());
    EXPECT_FALSE(hero->playerIsGettingOffGround);
    EXPECT_NEAR(position().y, 0.9f, 0.2f);  // down on the floor below
  } else {
    EXPECT_FALSE(hero->playerIsGettingOffGround);
    EXPECT_TRUE(body->enabled());
    step(10);
    EXPECT_GT(position().y, startY + 0.5f);
    EXPECT_TRUE(hero->canDoubleJump);
  }
}

INSTANTIATE_TEST_SUITE_P(Ground, DropThroughTest,
                         ::testing::Values(DropCase{"OneWayPlatform", true}, DropCase{"OrdinaryGround", false}),
                         [](const auto& info) { return std::string(info.param.name); });

struct RollCase {
  const char* name;
  float moveFirst;  // 0: never moved
  float expectedSign;
};
class RollDirectionTest : public herotest::HeroFixture, public ::testing::WithParamInterface<RollCase> {};

TEST_P(RollDirectionTest, ARollWithoutStickInputGoesTheLastWayMoved) {
  const RollCase& c = GetParam();
  loadFloor(json::array({flatGround()}));
  if (c.moveFirst != 0) {
    stick(c.moveFirst, 0);
    step(10);
    stick(0, 0);
    step(10);
  }
  float startX = position().x;
  float spBefore = hero->spPoints();
  tap("Dash");
  step();
  EXPECT_TRUE(hero->playerIsRolling);
  EXPECT_EQ(animation(), AnimationId::Dash);
  EXPECT_FLOAT_EQ(hero->spPoints(), spBefore - 37 + hero->currentSpRecovered);
  EXPECT_EQ(hero->lastDirectionRoll, c.moveFirst);
  stepSeconds(0.25);
  EXPECT_FALSE(hero->playerIsRolling);
  EXPECT_TRUE(hero->playerCanMove);
  EXPECT_GT((position().x - startX) * c.expectedSign, 1.5f);
}

INSTANTIATE_TEST_SUITE_P(LastWay, RollDirectionTest,
                         ::testing::Values(RollCase{"NeverMoved", 0, 1}, RollCase{"MovedLeft", -1, -1},
                                           RollCase{"MovedRight", 1, 1}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(LocomotionTest, ARollHappensEvenWithTooLittleSpAndKeepsThePoints) {
  loadFloor(json::array({flatGround()}));
  hero->setSpPoints(20);
  tap("Dash");
  EXPECT_TRUE(hero->checkRoll);
  // The cost is refused by the setter; the refill started by the roll adds from there.
  EXPECT_GE(hero->spPoints(), 20);
  EXPECT_LT(hero->spPoints(), 21);
  EXPECT_TRUE(hero->recoveringSp);
  step();
  EXPECT_TRUE(hero->playerIsRolling);
}

TEST_F(LocomotionTest, UpWhileRunningKeepsSpeedAndAnimation) {
  loadFloor(json::array({flatGround()}));
  stick(1, 0);
  step(10);
  ASSERT_EQ(animation(), AnimationId::Run);
  stick(1, 1);
  step(10);
  EXPECT_FLOAT_EQ(velocity().x, hero->speed);
  EXPECT_EQ(animation(), AnimationId::Run);
  // Stopping with up held does not switch to Idle either.
  stick(0, 1);
  step(10);
  EXPECT_FLOAT_EQ(velocity().x, 0);
  EXPECT_EQ(animation(), AnimationId::Run);
}

TEST_F(LocomotionTest, CrouchingReshapesTheCapsuleAndStandingRestoresIt) {
  loadFloor(json::array({flatGround()}));
  stick(0, -1);
  step(5);
  EXPECT_TRUE(hero->playerIsCrouch);
  EXPECT_EQ(animation(), AnimationId::Crouch);
  EXPECT_EQ(hero->capsuleCollider2D->size(), hero->crouchCapsuleData.size);
  stick(0, 0);
  step(5);
  EXPECT_FALSE(hero->playerIsCrouch);
  EXPECT_EQ(animation(), AnimationId::Idle);
  EXPECT_EQ(hero->capsuleCollider2D->size(), hero->standCapsuleData.size);
}

TEST_F(LocomotionTest, FacingFollowsTheStickOneFrameLateButNotWhileWallSliding) {
  // A wall high up on the left, from x = -4 to -3, its bottom at y = 4.
  loadFloor(json::array({flatGround(), box("HighWall", "Wall", {-3.5f, 9}, {1, 10})}));
  stick(-1, 0);
  step();
  EXPECT_EQ(hero->rotation.y, 180);
  EXPECT_FALSE(hero->transform().facesLeft());  // applied on the next frame
  step();
  EXPECT_TRUE(hero->transform().facesLeft());

  stick(0, 0);
  hero->UpdatePosition(-2.55f, 10);  // beside the wall's face, falling onto a slide
  ASSERT_TRUE(stepUntil([&] { return hero->playerIsSliding; }, 1));
  stick(1, 0);
  step(5);
  EXPECT_EQ(hero->rotation.y, 180);
  EXPECT_TRUE(hero->transform().facesLeft());
}

TEST_F(LocomotionTest, DoubleJumpOncePerAirtime) {
  loadFloor(json::array({flatGround()}));
  tap("Jump");
  step(15);
  float beforeSecond = velocity().y;
  tap("Jump");
  EXPECT_FALSE(hero->canDoubleJump);
  EXPECT_TRUE(hero->playerIsDoubleJumping);
  EXPECT_EQ(animation(), AnimationId::DoubleJump);
  EXPECT_GT(velocity().y, beforeSecond);
  step(5);
  float vy = velocity().y;
  tap("Jump");  // no third jump
  EXPECT_LT(velocity().y, vy);
  ASSERT_TRUE(stepUntilLanded());
}

// A jump sound plays on one jump in two, and never twice in one airtime (the double jump
// included).
TEST_F(LocomotionTest, AtMostOneJumpSoundPerAirtime) {
  loadFloor(json::array({flatGround()}));
  ek::AudioSystem* audio = ek::AudioSystem::current();
  ASSERT_NE(audio, nullptr);
  audio->clearRecord();
  int airtimes = 40, withSound = 0;
  for (int i = 0; i < airtimes; ++i) {
    std::size_t before = audio->played().size();
    tap("Jump");
    step(10);
    tap("Jump");  // the double jump
    ASSERT_TRUE(stepUntilLanded());
    stepSeconds(0.3);
    std::size_t sounds = audio->played().size() - before;
    EXPECT_LE(sounds, 1u) << "airtime " << i;
    withSound += sounds == 1;
  }
  // Two chances of one in two per airtime: about three airtimes in four have a sound.
  EXPECT_GT(withSound, airtimes / 2);
  EXPECT_LT(withSound, airtimes);
  for (const auto& sound : audio->played()) EXPECT_EQ(sound.clip.rfind("sounds/hero/jump", 0), 0u) << sound.clip;
}

}  // namespace
