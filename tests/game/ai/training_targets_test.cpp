// The training floor's enemy targets, struck by the hero's own sword: the shield bearer's
// shield takes the blows until it lowers it to strike, and the armoured target is hurt only
// through its eye, which a standing slash cannot reach and the air slash can.

#include <gtest/gtest.h>

#include "game/ai/core/enemy_behaviour.h"
#include "game/ai/states/attack/enemy_melee_attack_state.h"
#include "game/player/hero_fixture.h"

namespace {

class TrainingTargetsTest : public herotest::HeroFixture {
 protected:
  /// The training floor with the hero standing at `x`, facing right.
  void loadTrainingFloorWithHeroAt(float x) {
    world->loadSceneNow("TrainingFloor");
    GameManager::instance()->gameState = GameState::InGame;
    hero = PlayerController::instance();
    ASSERT_NE(hero, nullptr);
    hero->UpdatePosition(x, 1);
    step(30);
  }
  EnemyBehaviour& target(const std::string& name) { return *world->find(name)->getComponent<EnemyBehaviour>(); }
  /// One sword hit, and the time for its zone to open and close.
  void slash() {
    tap("Attack");
    stepSeconds(0.5);
  }
};

TEST_F(TrainingTargetsTest, TheShieldTakesTheBlowsUntilItsBearerLowersItToStrike) {
  loadTrainingFloorWithHeroAt(18.2f);
  EnemyBehaviour& bearer = target("ShieldedTarget");
  ASSERT_TRUE(bearer.enemyIsAwake);
  ASSERT_FALSE(bearer.CurrentStateIs<EnemyMeleeAttackState>()) << "still in its opening idle";
  slash();
  EXPECT_EQ(bearer.health, 40) << "the shield in front took the hit";

  ASSERT_TRUE(stepUntil([&] { return bearer.CurrentStateIs<EnemyMeleeAttackState>(); }, 4)) << bearer.debugLog;
  float healthBefore = hero->health;
  slash();
  EXPECT_EQ(bearer.health, 30) << "shield lowered while it strikes: the body is hit";
  stepSeconds(0.5);
  EXPECT_LT(hero->health, healthBefore) << "and its strike reached the hero";
}

TEST_F(TrainingTargetsTest, TheArmouredTargetIsHurtOnlyThroughItsEyeWhichTheAirSlashReaches) {
  loadTrainingFloorWithHeroAt(22.0f);
  EnemyBehaviour& armoured = target("WeakPointTarget");
  slash();
  EXPECT_EQ(armoured.health, 30) << "a standing slash finds only the armour";

  stepSeconds(0.5);
  tap("Jump");
  step(2);
  tap("Attack");
  stepSeconds(0.5);
  EXPECT_EQ(armoured.health, 20) << "the air slash hits the eye";
  stepUntilLanded();
}

}  // namespace
