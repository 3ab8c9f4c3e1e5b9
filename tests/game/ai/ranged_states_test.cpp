// The single shot as the sorcerer casts it: it turns to the hero while it aims, fires along
// the facing it froze, casts nothing at a hero it cannot see, and on Floor2 meets a hero who
// comes its way.

#include <gtest/gtest.h>

#include "enemy_fixture.h"
#include "game/ai/enemies/ranged_enemies.h"
#include "game/combat/one_shoot_controller.h"

namespace {

using enemytest::json;

class RangedStatesTest : public enemytest::EnemyFixture {
 protected:
  /// The real sorcerer at (0, 1), woken and idle until told otherwise; a shelf under the hero
  /// when it stands high.
  void loadSorcererWithHeroAt(ek::Vec2 heroAt) {
    json terrain = {herotest::flatGround()};
    if (heroAt.y > 2) terrain.push_back(herotest::box("Shelf", "Ground", {heroAt.x, heroAt.y - 1.4f}, {3, 1}));
    loadEnemies({{{"name", "Sorcerer"},
                  {"template", "Enemies/Sorcerer"},
                  {"position", {0, 1}},
                  {"fields", {{"SorcererIdleState", {{"stateExitTime", 100}, {"stateExitTimeMax", -1}}}}}}},
                heroAt, terrain);
    hero->UpdatePosition(heroAt.x, heroAt.y);  // the hero outlives a reload: put it in place
    step(20);
    sorcerer().ForceAwakeEnemy();
    step(2);
  }
  EnemyBehaviour& sorcerer() { return *behaviourOf("Sorcerer"); }
  CombatSystem2D::OneShootController& sorcerersGun() {
    return *world->find("Sorcerer")->getComponentInChildren<CombatSystem2D::OneShootController>();
  }
  bool sorcererFacesLeft() { return world->find("Sorcerer")->transform().facesLeft(); }
  ek::GameObject* sorcerersBolt() { return world->find("SorcererBolt"); }
};

TEST_F(RangedStatesTest, TheSorcererTurnsToTheHeroWhileAimingAndKeepsThatFacingWhenItFires) {
  loadSorcererWithHeroAt({-4, 1});
  sorcerer().SetRotationY(0);
  sorcerer().targetToLook.reset();
  step(2);
  ASSERT_FALSE(sorcererFacesLeft());
  sorcerer().ForceExecuteState<SorcererAttackState>();
  ek::GameObject* aim = &world->find("Sorcerer")->transform().find("AimGlow")->gameObject();
  EXPECT_TRUE(aim->activeSelf()) << "the aiming mark shows";
  stepSeconds(0.25);
  EXPECT_TRUE(sorcererFacesLeft()) << "turned to the hero during the aim";
  EXPECT_EQ(sorcerersGun().shotsFired, 0) << "no shot before the aim ends";
  stepSeconds(0.1);
  EXPECT_FALSE(aim->activeSelf());
  EXPECT_EQ(sorcerersGun().shotsFired, 1);
  ASSERT_NE(sorcerersBolt(), nullptr);
  EXPECT_LT(sorcerersBolt()->getComponent<ek::RigidBody2D>()->velocity().x, 0) << "cast towards the hero";

  hero->UpdatePosition(4, 1);
  stepSeconds(0.5);
  EXPECT_TRUE(sorcererFacesLeft()) << "the facing froze at the shot";
  EXPECT_EQ(sorcerersGun().shotsFired, 1) << "one shot per entry";
}

TEST_F(RangedStatesTest, TheSorcererCastsOnlyAtAHeroInItsSight) {
  struct Case {
    const char* what;
    ek::Vec2 heroAt;
    bool casts;
  };
  const Case cases[] = {
      {"level with it, 4 away", {-4, 1}, true},
      {"level with it, 10 away", {-10, 1}, false},
      {"high above it", {-4, 6}, false},
  };
  for (const Case& c : cases) {
    loadSorcererWithHeroAt(c.heroAt);
    EnemyState* cast = world->find("Sorcerer")->getComponent<SorcererAttackState>();
    sorcerer().ExecuteState(cast);
    stepSeconds(0.5);
    EXPECT_EQ(sorcerersGun().shotsFired, c.casts ? 1 : 0) << c.what;
    EXPECT_EQ(cast->GetTryExecutionTimes(), c.casts ? 0 : 1) << c.what;
  }
}

class SorcererOnFloor2Test : public herotest::HeroFixture {};

// On Floor2 the sorcerer keeps the ground past the toad's hollow: a hero coming along the
// floor from the west wakes it, and it turns and casts westwards at the hero.
TEST_F(SorcererOnFloor2Test, AHeroComingFromTheWestWakesItAndDrawsItsBolts) {
  world->loadSceneNow("Floor2");
  GameManager::instance()->gameState = GameState::InGame;
  hero = PlayerController::instance();
  ASSERT_NE(hero, nullptr);
  hero->UpdatePosition(17.5f, 1);
  ek::GameObject* sorcerer = world->find("Sorcerer");
  ASSERT_NE(sorcerer, nullptr);
  auto* gun = sorcerer->getComponentInChildren<CombatSystem2D::OneShootController>();
  ASSERT_TRUE(stepUntil([&] { return gun->shotsFired > 0; }, 5)) << sorcerer->getComponent<EnemyBehaviour>()->debugLog;
  EXPECT_TRUE(sorcerer->transform().facesLeft());
  ek::GameObject* bolt = world->find("SorcererBolt");
  ASSERT_NE(bolt, nullptr);
  EXPECT_LT(bolt->getComponent<ek::RigidBody2D>()->velocity().x, 0);
}

}  // namespace
