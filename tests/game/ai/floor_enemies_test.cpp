// Enemies on the floors: the hand-made floors carry a few, harder ones further up, and the
// generated floors choose more and harder ones the higher they are.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "enemy_fixture.h"
#include "game/ai/debug/enemy_debug_overlay.h"
#include "game/flow/floor_enemies.h"
#include "game/flow/generated_floors.h"

namespace {

using enemytest::json;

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
  EXPECT_EQ(std::count(low.begin(), low.end(), std::string("GoldKnight")), 0);
  EXPECT_EQ(std::count(high.begin(), high.end(), std::string("GoldKnight")), 1);
  for (int floor : {6, 50, 120, 243}) {
    SCOPED_TRACE(floor);
    json scene = GenerateFloor(floor);
    std::vector<std::string> kinds = enemyKinds(scene);
    EXPECT_EQ(static_cast<int>(kinds.size()), FloorEnemies::CountFor(floor));
    std::vector<const char*> allowed = FloorEnemies::KindsFor(floor);
    for (const std::string& kind : kinds)
      EXPECT_NE(std::find(allowed.begin(), allowed.end(), kind), allowed.end()) << kind;
  }
}

class FloorSceneEnemiesTest : public ektest::WorldFixture {};

TEST_F(FloorSceneEnemiesTest, EveryHandMadeFloorAndAGeneratedOneLoadWithTheirEnemies) {
  RegisterGeneratedFloors(world->data());
  for (const char* floor : {"Floor1", "Floor2", "Floor3", "Floor4", "Floor5", "Floor77"}) {
    SCOPED_TRACE(floor);
    ASSERT_NO_THROW(world->loadSceneNow(floor));
    std::vector<EnemyBehaviour*> enemies = world->findObjectsOfType<EnemyBehaviour>();
    EXPECT_GE(enemies.size(), 2u);
    EXPECT_NE(world->findObjectOfType<EnemyDebugOverlay>(), nullptr);
    for (EnemyBehaviour* enemy : enemies) EXPECT_EQ(enemy->gameObject().tag, "InactiveEnemy") << "asleep until seen";
  }
}

}  // namespace
