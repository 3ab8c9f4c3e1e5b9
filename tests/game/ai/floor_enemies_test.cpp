// Enemies on the floors: the hand-made floors carry a few, harder ones further up, and the
// generated floors choose more and harder ones the higher they are; those that patrol a point
// list get one of their own.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "enemy_fixture.h"
#include "game/ai/debug/enemy_debug_overlay.h"
#include "game/flow/floor_enemies.h"
#include "game/flow/generated_floors.h"
#include "game/flow/game_manager.h"
#include "game/ai/states/ground/follow_way_points_walking_state.h"

namespace {

using enemytest::json;

// The kinds are read from the scene's JSON without loading it. Order and repeats are kept, so two
// lists are equal only if the same enemies come in the same order. The prefix has 8 characters:
// "Enemies/GoldKnight" gives "GoldKnight", and objects without such a template are skipped.
std::vector<std::string> enemyKinds(const json& scene) {
  std::vector<std::string> kinds;
  for (const json& object : scene["objects"])
    if (object.contains("template") && object["template"].get<std::string>().rfind("Enemies/", 0) == 0)
      kinds.push_back(object["template"].get<std::string>().substr(8));
  return kinds;
}

TEST(FloorEnemiesTest, HigherGeneratedFloorsGetMoreAndHarderEnemiesTheSameEachTime) {
  EXPECT_EQ(enemyKinds(GenerateFloor(40)), enemyKinds(GenerateFloor(40))) << "a floor always gets the same enemies";
  EXPECT_LT(FloorEnemies::CountFor(6), FloorEnemies::CountFor(200));
  std::vector<const char*> low = FloorEnemies::KindsFor(6), high = FloorEnemies::KindsFor(200);
  // The lists hold character pointers. Comparing against a std::string compares the text; a bare
  // literal would compare addresses.
  EXPECT_EQ(std::count(low.begin(), low.end(), std::string("GoldKnight")), 0);
  EXPECT_EQ(std::count(high.begin(), high.end(), std::string("GoldKnight")), 1);
  for (int floor : {6, 50, 120, 243}) {
    SCOPED_TRACE(floor);
    json scene = GenerateFloor(floor);
    std::vector<std::string> kinds = enemyKinds(scene);
    // Repeats count here: the number of enemies placed must equal CountFor exactly, while the loop
    // below checks that each one's kind is allowed on that floor.
    EXPECT_EQ(static_cast<int>(kinds.size()), FloorEnemies::CountFor(floor));
    std::vector<const char*> allowed = FloorEnemies::KindsFor(floor);
    for (const std::string& kind : kinds)
      EXPECT_NE(std::find(allowed.begin(), allowed.end(), kind), allowed.end()) << kind;
  }
}

class FloorSceneEnemiesTest : public ektest::WorldFixture {};

TEST_F(FloorSceneEnemiesTest, EveryHandMadeFloorAndAGeneratedOneLoadWithTheirEnemies) {
  // Registration has to come before the loads, because Floor77 is a generated floor and can be
  // loaded by name only once it is registered.
  RegisterGeneratedFloors(world->data());
  for (const char* floor : {"Floor1", "Floor2", "Floor3", "Floor4", "Floor5", "Floor77"}) {
    SCOPED_TRACE(floor);
    ASSERT_NO_THROW(world->loadSceneNow(floor));
    // The enemies are looked up again after each load, since pointers from the previous floor must
    // not be carried over.
    std::vector<EnemyBehaviour*> enemies = world->findObjectsOfType<EnemyBehaviour>();
    EXPECT_GE(enemies.size(), 2u);
    EXPECT_NE(world->findObjectOfType<EnemyDebugOverlay>(), nullptr);
    for (EnemyBehaviour* enemy : enemies) EXPECT_EQ(enemy->gameObject().tag, "InactiveEnemy") << "asleep until seen";
  }
}

TEST_F(FloorSceneEnemiesTest, GeneratedPatrollersWalkTheirOwnPointLists) {
  RegisterGeneratedFloors(world->data());
  // Floor40 draws a MecaSpider and a Centinel, Floor78 the captain.
  for (const char* floor : {"Floor40", "Floor78"}) {
    SCOPED_TRACE(floor);
    world->loadSceneNow(floor);
    GameManager::instance()->gameState = GameState::InGame;
    std::vector<EnemyBehaviour*> patrollers;
    for (EnemyBehaviour* enemy : world->findObjectsOfType<EnemyBehaviour>())
      for (EnemyState* state : enemy->enemyStates)
        if (auto* patrol = dynamic_cast<FollowWayPointsWalkingState*>(state)) {
          ASSERT_NE(patrol->wayPointsManager.get(), nullptr) << enemy->gameObject().name;
          // An enemy with several patrol states would be listed more than once. That does no harm,
          // as each entry gets its own starting position.
          patrollers.push_back(enemy);
        }
    // Without this check, a floor that drew no patrolling enemy would pass with nothing tested.
    ASSERT_FALSE(patrollers.empty());
    std::vector<float> startX;
    for (EnemyBehaviour* enemy : patrollers) {
      // The starting place is noted before the enemy is woken. Nothing in this test makes the
      // enemies visible, so they are woken by force.
      startX.push_back(enemy->transform().position().x);
      enemy->ForceAwakeEnemy();
    }
    stepSeconds(3);
    for (std::size_t i = 0; i < patrollers.size(); ++i) {
      SCOPED_TRACE(patrollers[i]->gameObject().name);
      // A change in x is enough, in either direction. The enemy's trace is printed on failure to
      // show what it did instead of walking.
      EXPECT_NE(patrollers[i]->transform().position().x, startX[i]) << patrollers[i]->debugLog;
    }
  }
}

}  // namespace
