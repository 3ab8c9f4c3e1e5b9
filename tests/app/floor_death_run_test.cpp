// Death on a real floor as the executable runs it: on Floor1 the hero walks into the spikes
// again and again until they kill it, the game-over screen comes up, and Jump brings the hero
// back at the floor's arrival portal with full health and three hearts.

#include <gtest/gtest.h>

#include "support/headless_run.h"

namespace {

using nlohmann::json;

json first(const json& report, const std::string& name) {
  std::vector<json> found = ektest::reportObjects(report, name);
  return found.empty() ? json() : found.front();
}

json hero(const json& report) {
  for (const json& o : ektest::reportObjects(report, "Hero"))
    if (o.contains("counters")) return o;
  return json();
}

TEST(FloorDeathRunTest, TheSpikesOfFloor1KillTheHeroAndJumpRestartsIt) {
  const std::string script = "combat/floor1_spikes.json";
  json dead = ektest::runHeadless("Floor1", script, 530);
  EXPECT_EQ(dead["scene"], "Floor1");
  EXPECT_EQ(first(dead, "GameManager")["gameManager"]["gameState"], "GameOver");
  EXPECT_TRUE(first(dead, "GameOverScreen")["gameOverScreen"]["active"]);
  ASSERT_TRUE(hero(dead).is_object());
  EXPECT_TRUE(hero(dead)["flags"]["playerIsDead"]);
  EXPECT_EQ(hero(dead)["counters"]["health"], 0);
  EXPECT_NEAR(hero(dead)["position"][0].get<float>(), 4, 0.5f) << "on the spikes from x = 4 to 6";
  EXPECT_TRUE(first(dead, "PlayerDeadBody").is_object()) << "the remains lie where it fell";

  json back = ektest::runHeadless("Floor1", script, 1100);
  EXPECT_EQ(back["scene"], "Floor1");
  EXPECT_EQ(first(back, "GameManager")["gameManager"]["gameState"], "InGame");
  json reborn = hero(back);
  ASSERT_TRUE(reborn.is_object());
  EXPECT_FALSE(reborn["flags"]["playerIsDead"]);
  EXPECT_TRUE(reborn["flags"]["isControlable"]);
  EXPECT_EQ(reborn["counters"]["health"], reborn["counters"]["initialHealth"]);
  EXPECT_EQ(reborn["counters"]["heartsNumber"], 3);
  EXPECT_NEAR(reborn["position"][0].get<float>(), 1.5f, 0.05f) << "at Floor1's arrival portal";
}

}  // namespace
