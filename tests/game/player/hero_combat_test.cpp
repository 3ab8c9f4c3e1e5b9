// The hero's sword combo and its SP, taking damage, healing, death and restart, on small
// floors built inline.

#include "engine/core/world.h"
#include "game/combat/training_target.h"
#include "game/flow/game_manager.h"
#include "game/persistence/save_system.h"
#include "game/pickups/soul_controller.h"
#include "game/player/player_shadow_power_up.h"
#include "game/player/sensors/dash_checker.h"
#include "game/player/player_dead_body.h"
#include "hero_fixture.h"

namespace {

using herotest::dashTarget;
using herotest::flatGround;
using herotest::json;
using herotest::oneWayPlatform;

json dummyAt(float x, float y = 0.9f) { return {{"name", "Dummy"}, {"template", "Combat/TargetDummy"}, {"position", {x, y}}}; }

class HeroCombatTest : public herotest::HeroFixture {
 protected:
  void loadTrainingGround() {
    loadFloor(json::array({flatGround(), dummyAt(1.2f)}));
    hero->initialSpPoints = 100;
    hero->strength = 10;
  }
  TrainingTarget& dummy() { return *world->find("Dummy")->getComponent<TrainingTarget>(); }
  /// Taps Attack, then steps `frames` more frames.
  void attackThen(int frames) {
    tap("Attack");
    step(frames);
  }
};

TEST_F(HeroCombatTest, ComboHitsNeedThirtySpAndComeInsideTheirWindows) {
  struct Case {
    const char* what;
    float sp;
    float up;
    std::vector<int> gaps;  // frames between presses (after each press's own frame)
    int expectHits;
    AnimationId expectAnimation;
  };
  const Case cases[] = {
      {"30 SP: a full three-hit combo", 30, 0, {13, 19, 20}, 3, AnimationId::Attack3},
      {"29 SP: nothing", 29, 0, {30}, 0, AnimationId::Idle},
      {"29 SP with up held: the power-up use", 29, 1, {5}, 0, AnimationId::UsePowerUp},
      {"a press 0.25 s after the payment starts a new combo", 100, 0, {21, 12}, 2, AnimationId::Attack},
  };
  for (const Case& c : cases) {
    loadTrainingGround();
    hero->setSpPoints(c.sp);
    stick(0, c.up);
    step();
    for (int gap : c.gaps) attackThen(gap);
    EXPECT_FLOAT_EQ(hero->health, static_cast<float>(hero->initialHealth)) << c.what;
    EXPECT_EQ(dummy().hits, c.expectHits) << c.what;
    EXPECT_EQ(animation(), c.expectAnimation) << c.what;
  }
}

TEST_F(HeroCombatTest, HitOnePaysAllThirtySpAndLaterHitsTakeNothingBelowZero) {
  loadTrainingGround();
  hero->setSpPoints(30);
  attackThen(7);  // past the 0.1 s before the payment
  EXPECT_LT(hero->spPoints(), 1.0f);
  step(6);
  attackThen(3);
  EXPECT_GE(hero->spPoints(), 0.0f) << "a cost above what is left keeps the points";
  EXPECT_EQ(animation(), AnimationId::Attack2) << "and the hit comes anyway";
}

TEST_F(HeroCombatTest, AHitMakesTheHeroImmuneForOneSecond) {
  struct Case {
    double gap;
    float expectHealth;
  };
  for (const Case& c : {Case{0.9, 90}, Case{1.1, 80}}) {
    loadFloor(json::array({flatGround()}));
    hero->initialHealth = 100;
    hero->setHealth(100);
    hero->TakeDamage(10);
    EXPECT_EQ(animation(), AnimationId::Hurt);
    stepSeconds(c.gap);
    hero->TakeDamage(10);
    EXPECT_FLOAT_EQ(hero->health, c.expectHealth) << c.gap << " s apart";
  }
}

TEST_F(HeroCombatTest, AHitOfExactlyTheHealthLeftKillsAtOnceAndLeavesSouls) {
  loadFloor(json::array({flatGround()}));
  hero->setHealth(30);
  hero->setSoulsNumber(25);
  hero->TakeDamage(30);
  EXPECT_TRUE(hero->playerIsDead) << "health 0 is not above 0: no knock-back, death in the same call";
  EXPECT_TRUE(GameManager::instance()->InGameOverState());
  EXPECT_EQ(hero->soulsNumber, 0);
  EXPECT_EQ(world->findObjectsOfType<SoulController>().size(), 2u) << "one soul per ten carried";
  SaveSystem* save = SaveSystem::instance();
  EXPECT_EQ(save->LoadWorldSoulsNumber(), 25);
  EXPECT_NEAR(save->LoadWorldSoulsPosition().x, position().x, 0.01f);
  hero->TakeDamage(10);
  EXPECT_TRUE(hero->playerIsDead) << "the dead take no more damage";
}

TEST_F(HeroCombatTest, AHeartHealsHalfTheHealthAfterAOneSecondPause) {
  loadFloor(json::array({flatGround()}));
  hero->initialHealth = 100;
  hero->setHealth(30);
  hero->setHeartsNumber(1);
  stick(0, 1);
  tap("Dash");
  EXPECT_EQ(hero->heartsNumber, 0);
  EXPECT_FALSE(hero->isControlable);
  stepSeconds(0.9);
  EXPECT_FALSE(hero->isControlable);
  stepSeconds(0.2);
  EXPECT_TRUE(hero->isControlable);
  stepSeconds(1);
  EXPECT_NEAR(hero->health, 80, 0.6f);
  EXPECT_FALSE(hero->recoveringHp);
}

TEST_F(HeroCombatTest, RestartGivesFullHealthThreeHeartsAndControlWhateverTheDeathInterrupted) {
  loadFloor(json::array({flatGround()}));
  hero->setHeartsNumber(1);
  stick(0, 1);
  tap("Dash");  // dying in the middle of a heart's pause and its refill
  hero->Die();
  ASSERT_TRUE(hero->playerIsDead);
  hero->RestartGameObject();
  EXPECT_FALSE(hero->playerIsDead);
  EXPECT_FLOAT_EQ(hero->health, static_cast<float>(hero->initialHealth));
  EXPECT_EQ(hero->heartsNumber, 3);
  EXPECT_TRUE(hero->isControlable);
  EXPECT_FALSE(hero->recoveringHp);
  EXPECT_FALSE(hero->recoveringSp);
}

TEST_F(HeroCombatTest, GodModeTakesNoDamageAndAKillZoneSendsAFallingHeroBack) {
  loadFloor(json::array({flatGround()}));
  hero->godMode = true;
  hero->TakeDamage(500);
  EXPECT_FLOAT_EQ(hero->health, static_cast<float>(hero->initialHealth));
  ek::Vec2 ground = hero->lastPositionOnGround;
  hero->UpdatePosition(5, 8);
  hero->rigidBody2D->setVelocity({0, -3});
  hero->Die();
  EXPECT_FALSE(hero->playerIsDead);
  EXPECT_NEAR(position().x, ground.x, 0.01f);
  EXPECT_NEAR(position().y, ground.y, 0.01f);
}

TEST_F(HeroCombatTest, NeverMoreThanThirtyRemains) {
  loadFloor(json::array({flatGround()}));
  for (int i = 0; i < 31; ++i) world->instantiate("Combat/PlayerDeadBody", {static_cast<float>(i), 3, 0});
  step();
  EXPECT_LE(world->findObjectsOfType<PlayerDeadBody>().size(), 30u);
}

// Rising through a one-way platform, the feet find its top: a Jump pressed there must be the
// double jump, not a second ground jump that grants another one.
TEST_F(HeroCombatTest, AJumpPressedRisingThroughAOneWayPlatformIsNoGroundJump) {
  const float platformTop = 2;
  loadFloor(json::array({flatGround(), oneWayPlatform("Platform", {0, platformTop - 0.15f}, {6, 0.3f})}));
  auto feet = [&] { return position().y - 0.9f; };
  float peak = feet();
  press("Jump");  // held all along: full-height jumps
  step();
  bool pressedInside = false, pressedAtTop = false;
  for (int i = 0; i < 150; ++i) {
    if (!pressedInside && velocity().y > 0 && feet() > platformTop - 0.3f && feet() < platformTop + 0.3f) {
      release("Jump");
      step();
      press("Jump");
      pressedInside = true;
    } else if (pressedInside && !pressedAtTop && velocity().y < 0.5f) {
      release("Jump");
      step();
      press("Jump");
      pressedAtTop = true;
    }
    step();
    EXPECT_FALSE(pressedInside && !pressedAtTop && hero->playerIsCrouch) << "no crouch in mid-air";
    peak = std::max(peak, feet());
  }
  EXPECT_TRUE(pressedInside && pressedAtTop);
  EXPECT_LT(peak, 6.6f) << "one ground jump and one double jump at most";
}

// Airborne under a dash target, Attack lunges at it: kinematic and immune on the way, then
// a slash that hits what hangs beside the target and a hop that gives the double jump back.
TEST_F(HeroCombatTest, ADashAttackLungesImmuneAtItsTargetAndEndsInASlashAndAHop) {
  loadFloor(json::array({flatGround(), dashTarget({0, 5}), dummyAt(1.0f, 5)}));
  DashChecker* checker = hero->dashChecker.get();
  press("Jump");
  step(12);
  release("Jump");
  ASSERT_TRUE(checker->canDoADash);
  hero->canDoubleJump = false;
  tap("Attack");
  EXPECT_TRUE(hero->playerIsDoingDashingAttack);
  EXPECT_TRUE(hero->rigidBody2D->isKinematic());
  EXPECT_EQ(animation(), AnimationId::DashUp);
  hero->TakeDamage(10);
  EXPECT_FLOAT_EQ(hero->health, static_cast<float>(hero->initialHealth)) << "immune while lunging";

  ASSERT_TRUE(stepUntil([&] { return hero->playerIsFinishingDashingAttack; }, 1));
  EXPECT_LT((position() - ek::Vec2{0, 5}).length(), 0.24f + 0.3f) << "it ends at the target";
  EXPECT_FALSE(checker->canDoADash) << "the used target is out of reach for a moment";
  ASSERT_TRUE(stepUntil([&] { return !hero->playerIsDoingDashingAttack; }, 1));
  EXPECT_GT(velocity().y, 5) << "the hop";
  EXPECT_TRUE(hero->canDoubleJump);
  EXPECT_TRUE(hero->playerCanMove && hero->canAttack && hero->playerCanClimbOnWall);
  EXPECT_FALSE(hero->rigidBody2D->isKinematic());
  stepSeconds(0.3);
  EXPECT_EQ(dummy().hits, 1) << "the finishing slash";
}

// A lunge that neither reaches nor loses its target within 2 s is ended by the safety routine.
TEST_F(HeroCombatTest, ALungeThatNeverEndsIsFreedAfterTwoSeconds) {
  loadFloor(json::array({flatGround(), dashTarget({0, 5})}));
  press("Jump");
  step(12);
  release("Jump");
  ASSERT_TRUE(hero->dashChecker->canDoADash);
  tap("Attack");
  ASSERT_TRUE(hero->playerIsDoingDashingAttack);
  // Pinned in place, as if held back: the target stays out of reach.
  hero->dashSpeed = 0;
  stepSeconds(1.9);
  EXPECT_TRUE(hero->playerIsDoingDashingAttack);
  stepSeconds(0.2);
  EXPECT_FALSE(hero->playerIsDoingDashingAttack);
  EXPECT_TRUE(hero->canAttack && hero->playerCanMove && hero->canDoubleJump);
  EXPECT_FALSE(hero->rigidBody2D->isKinematic());
}

// The shadow companion keeps its offset on the hero's back side and swings once each time the
// hero's attack begins, not once per combo hit.
TEST_F(HeroCombatTest, TheShadowCompanionFollowsBehindAndSwingsOncePerAttack) {
  loadTrainingGround();
  ek::GameObject* shadow = world->instantiate("Combat/PlayerShadowPowerUp", {0, 0, 0});
  ASSERT_NE(shadow, nullptr);
  auto* companion = shadow->getComponent<PlayerShadowPowerUp>();
  int swings = 0;
  bool wasAttacking = false;
  auto count = [&] {
    bool now = companion->attacked;
    if (now && !wasAttacking) ++swings;
    wasAttacking = now;
  };
  step();
  ek::Vec2 at = shadow->transform().position().xy();
  EXPECT_NEAR(at.x, position().x + companion->offset.x, 1e-3f) << "behind a hero facing right";
  EXPECT_NEAR(at.y, position().y + companion->offset.y, 1e-3f);

  for (int gap : {13, 19, 40}) {  // a full combo
    tap("Attack");
    count();
    for (int i = 0; i < gap; ++i) {
      step();
      count();
    }
  }
  EXPECT_EQ(dummy().hits, 3);
  EXPECT_EQ(swings, 1);

  stick(-1, 0);
  step(10);
  stick(0, 0);
  step(2);
  EXPECT_NEAR(shadow->transform().position().x, position().x - companion->offset.x, 1e-3f) << "mirrored";
  EXPECT_EQ(companion->animatorController->currentAnimation, animation());
}

// Beside a wall, a jump from a one-way platform rises no higher than the same jump from
// solid ground, however the Jump button is worked on the way up.
TEST_F(HeroCombatTest, AJumpFromAOneWayPlatformBesideAWallIsNoHigherThanFromSolidGround) {
  const float top = 2;
  // A wall whose left face is at x = 1; the hero stands with its right side against it.
  auto floorBesideWall = [&](bool oneWay) {
    json floor = json::array({flatGround(), herotest::box("Wall", "Wall", {2, 5}, {2, 10})});
    floor.push_back(oneWay ? oneWayPlatform("Step", {-1, top - 0.15f}, {4, 0.3f})
                           : herotest::box("Step", "Ground", {-1, top - 0.15f}, {4, 0.3f}));
    return floor;
  };
  struct Script {
    const char* what;
    float stickX;
    int mashEvery;  // 0: Jump held once
  };
  for (const Script& s : {Script{"held", 0, 0}, Script{"held, towards the wall", 1, 0}, Script{"mashed", 0, 3},
                          Script{"mashed, towards the wall", 1, 3}}) {
    float peaks[2] = {0, 0};
    for (bool oneWay : {false, true}) {
      loadFloor(floorBesideWall(oneWay), {0.55f, top + 0.95f});
      // The hero outlives the floors: bring the one from the last round back to the start.
      hero->RestartGameObject();
      hero->UpdatePosition(0.55f, top + 0.95f);
      step(30);
      ASSERT_TRUE(hero->playerIsOnGround) << s.what;
      float start = position().y;
      stick(s.stickX, 0);
      step();
      press("Jump");
      float peak = start;
      for (int i = 0; i < 90; ++i) {
        if (s.mashEvery && i % s.mashEvery == s.mashEvery - 1) {
          release("Jump");
          step();
          press("Jump");
        }
        step();
        peak = std::max(peak, position().y);
      }
      release("Jump");
      peaks[oneWay] = peak - start;
    }
    // A one-way platform lets go of the feet a frame later than solid ground, so presses
    // mashed on the way up land a frame apart; mashing climbs the wall by wall jumps.
    float tolerance = s.mashEvery ? 0.75f : 0.25f;
    EXPECT_NEAR(peaks[1], peaks[0], tolerance) << s.what << ": solid " << peaks[0] << ", one-way " << peaks[1];
  }
}

}  // namespace
