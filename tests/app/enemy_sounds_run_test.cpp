// Enemies are heard as the executable runs them, read back from the audio manager's record of
// the clips it played. On Floor1 the first skeleton cries out as it strikes, yelps at each blow
// of the hero's combo and falls with its death sound. On the training floor the shield bearer's
// shield rings as it takes the hero's slash, and the body behind it is spared.

#include <algorithm>

#include "support/headless_run.h"

namespace {

using nlohmann::json;

/// The clips the audio manager played during the run, oldest first.
std::vector<std::string> enemySoundsPlayed(const json& report) {
  return ektest::reportObject(report, "AudioManager")["audioManager"]["effectsPlayed"].get<std::vector<std::string>>();
}

long enemySoundsCount(const std::vector<std::string>& played, const std::string& clip) {
  return std::count(played.begin(), played.end(), clip);
}

TEST(EnemySoundsRunTest, OnFloor1TheSkeletonCriesAsItStrikesYelpsAtEachBlowAndDiesAudibly) {
  json report = ektest::runHeadless("Floor1", "enemies/floor1_fight.json", 420);
  ASSERT_TRUE(ektest::reportObjects(report, "Skeleton").empty()) << "the combo killed it";
  std::vector<std::string> played = enemySoundsPlayed(report);
  SCOPED_TRACE(json(played).dump());

  EXPECT_EQ(enemySoundsCount(played, "sounds/combat/enemy_hurt.wav"), 3) << "one yelp per hit of the combo";
  EXPECT_EQ(enemySoundsCount(played, "sounds/combat/enemy_death_light.wav"), 1);
  auto lastHurt = std::find(played.rbegin(), played.rend(), "sounds/combat/enemy_hurt.wav").base();
  auto death = std::find(played.begin(), played.end(), "sounds/combat/enemy_death_light.wav");
  EXPECT_EQ(death, lastHurt) << "the killing blow hurts first, then the death sound follows at once";

  auto cry = std::find(played.begin(), played.end(), "sounds/combat/enemy_cry.wav");
  auto heroHurt = std::find_if(played.begin(), played.end(), [](const std::string& c) { return c.starts_with("sounds/hero/hurt"); });
  ASSERT_NE(heroHurt, played.end()) << "the skeleton's strike landed";
  EXPECT_LT(cry, heroHurt) << "its attack cry comes before the blow";
}

TEST(EnemySoundsRunTest, OnTheTrainingFloorTheShieldBearersShieldRingsAndSparesItsBody) {
  json report = ektest::runHeadless("TrainingFloor", "enemies/training_shield_block.json", 200);
  std::vector<std::string> played = enemySoundsPlayed(report);
  SCOPED_TRACE(json(played).dump());

  EXPECT_EQ(enemySoundsCount(played, "sounds/combat/block.wav"), 1) << "one slash, one block";
  EXPECT_EQ(enemySoundsCount(played, "sounds/combat/enemy_hurt.wav"), 0) << "the body behind the shield is not hurt";
  json bearer = ektest::reportObject(report, "ShieldedTarget");
  ASSERT_TRUE(bearer.is_object());
  EXPECT_EQ(bearer["health"], 40);
  EXPECT_TRUE(ektest::reportObject(report, "TargetShield")["shield"]["receivingDamage"]) << "still absorbing the slash";
}

}  // namespace
