// Fights as the executable runs them. On Floor1 the hero hops the spikes onto the low ledge and
// drops beside the first skeleton, which wakes, chases and strikes; the hero steps back in and
// its three-hit combo kills it, and the souls it leaves fly to the hero. On Floor2 a hero that
// stands still is struck down against the west wall and the game-over screen comes.

#include "support/headless_run.h"

namespace {

using nlohmann::json;

TEST(EnemyRunsTest, OnFloor1TheFirstSkeletonWakesChasesAndStrikesTheHero) {
  json report = ektest::runHeadless("Floor1", "enemies/floor1_fight.json", 170);
  json skeleton = ektest::reportOnlyObject(report, "Skeleton");
  ASSERT_TRUE(skeleton.is_object());
  EXPECT_TRUE(skeleton["awake"]);
  EXPECT_EQ(skeleton["tag"], "Enemy");
  EXPECT_GE(skeleton["states"]["SkeletonChasePlayerState"]["executionTimes"].get<int>(), 1) << skeleton.dump();
  EXPECT_GE(skeleton["states"]["SkeletonAttackState"]["executionTimes"].get<int>(), 1) << skeleton.dump();
  json h = ektest::reportedHero(report);
  EXPECT_LT(h["counters"]["health"].get<float>(), h["counters"]["initialHealth"].get<float>()) << "the strike landed";
  EXPECT_FALSE(h["flags"]["playerIsDead"]);
}

TEST(EnemyRunsTest, OnFloor1TheHerosComboKillsTheSkeletonAndItsSoulsReachTheHero) {
  json report = ektest::runHeadless("Floor1", "enemies/floor1_fight.json", 420);
  EXPECT_TRUE(ektest::reportObjects(report, "Skeleton").empty()) << "killed and removed";
  EXPECT_TRUE(ektest::reportOnlyObject(report, "SkeletonRemains").is_object()) << "its remains lie where it fell";
  EXPECT_EQ(ektest::reportOnlyObject(report, "EnemyOverlay")["enemiesKilled"], 1);
  EXPECT_TRUE(ektest::reportObjects(report, "Soul").empty()) << "every soul flew to the hero";
  int souls = ektest::reportedHero(report)["counters"]["soulsNumber"];
  EXPECT_GE(souls, 10) << "at least one soul of ten";
  EXPECT_EQ(souls % 10, 0);
  json zombie = ektest::reportOnlyObject(report, "Zombie");
  ASSERT_TRUE(zombie.is_object()) << "the next enemy is still there";
  EXPECT_EQ(zombie["health"], 20);
}

TEST(EnemyRunsTest, OnFloor2AHeroThatStandsStillIsStruckDownAndTheGameIsOver) {
  json report = ektest::runHeadless("Floor2", "enemies/floor2_stand_still.json", 1440);
  json h = ektest::reportedHero(report);
  EXPECT_TRUE(h["flags"]["playerIsDead"]);
  EXPECT_EQ(h["counters"]["health"], 0);
  EXPECT_EQ(ektest::reportOnlyObject(report, "GameManager")["gameManager"]["gameState"], "GameOver");
  EXPECT_TRUE(ektest::reportOnlyObject(report, "GameOverScreen")["gameOverScreen"]["active"]);
  json skeleton = ektest::reportOnlyObject(report, "Skeleton");
  ASSERT_TRUE(skeleton.is_object());
  EXPECT_EQ(skeleton["health"], 30) << "untouched: the hero never struck";
  EXPECT_EQ(skeleton["state"], "IdleState") << "awake enemies go idle when the hero dies";
  EXPECT_GE(skeleton["states"]["SkeletonAttackState"]["executionTimes"].get<int>(), 8) << "eight blows of ten";
}

}  // namespace
