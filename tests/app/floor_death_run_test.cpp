// Death on a real floor as the executable runs it: on Floor1 the hero walks into the spikes
// again and again until they kill it, the game-over screen comes up, and Jump brings the hero
// back at the floor's arrival portal with full health and three hearts.

#include <algorithm>
#include <gtest/gtest.h>

#include "support/headless_run.h"

namespace {

using nlohmann::json;

TEST(FloorDeathRunTest, TheSpikesOfFloor1KillTheHeroAndJumpRestartsIt) {
  const std::string script = "combat/floor1_spikes.json";
  json dead = ektest::runHeadless("Floor1", script, 530);
  EXPECT_EQ(dead["scene"], "Floor1");
  EXPECT_EQ(ektest::reportObject(dead, "GameManager")["gameManager"]["gameState"], "GameOver");
  EXPECT_TRUE(ektest::reportObject(dead, "GameOverScreen")["gameOverScreen"]["active"]);
  json played = ektest::reportObject(dead, "AudioManager")["audioManager"]["effectsPlayed"];
  EXPECT_NE(std::find(played.begin(), played.end(), "sounds/ui/game_over.wav"), played.end())
      << "the game-over jingle, a sound file of the game's own: " << played;
  ASSERT_TRUE(ektest::reportedHero(dead).is_object());
  EXPECT_TRUE(ektest::reportedHero(dead)["flags"]["playerIsDead"]);
  EXPECT_EQ(ektest::reportedHero(dead)["counters"]["health"], 0);
  EXPECT_NEAR(ektest::reportedHero(dead)["position"][0].get<float>(), 4, 0.5f) << "on the spikes from x = 4 to 6";
  EXPECT_TRUE(ektest::reportObject(dead, "PlayerDeadBody").is_object()) << "the remains lie where it fell";

  json back = ektest::runHeadless("Floor1", script, 1100);
  EXPECT_EQ(back["scene"], "Floor1");
  EXPECT_EQ(ektest::reportObject(back, "GameManager")["gameManager"]["gameState"], "InGame");
  json reborn = ektest::reportedHero(back);
  ASSERT_TRUE(reborn.is_object());
  EXPECT_FALSE(reborn["flags"]["playerIsDead"]);
  EXPECT_TRUE(reborn["flags"]["isControlable"]);
  EXPECT_EQ(reborn["counters"]["health"], reborn["counters"]["initialHealth"]);
  EXPECT_EQ(reborn["counters"]["heartsNumber"], 3);
  EXPECT_NEAR(reborn["position"][0].get<float>(), 1.5f, 0.05f) << "at Floor1's arrival portal";
}

}  // namespace
