// Enemies are heard as the executable runs them, read back from the audio manager's record of
// the clips it played. On Floor1 the hero's combo kills the first skeleton, on Floor4 the hero
// stands its ground and hacks the orc down: each cries out as it attacks, yelps at every blow
// (the orc in its heavier voice) and dies with the death sound of its build. On the training
// floor the shield bearer's shield rings as it takes the hero's slash, and the body behind it
// is spared.

#include <algorithm>
#include <ostream>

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

struct EnemySoundsFight {
  const char* scene;
  const char* script;
  int frames;
  const char* enemy;
  const char* cry;
  const char* hurt;
  int hits;  // blows it takes to die
  const char* death;
};

std::ostream& operator<<(std::ostream& out, const EnemySoundsFight& f) { return out << f.scene << " " << f.enemy; }

class EnemySoundsFightTest : public testing::TestWithParam<EnemySoundsFight> {};

TEST_P(EnemySoundsFightTest, TheEnemyCriesAsItAttacksYelpsAtEachBlowAndDiesAudibly) {
  const EnemySoundsFight& fight = GetParam();
  json report = ektest::runHeadless(fight.scene, fight.script, fight.frames);
  ASSERT_TRUE(ektest::reportObjects(report, fight.enemy).empty()) << "the hero killed it";
  std::vector<std::string> played = enemySoundsPlayed(report);
  SCOPED_TRACE(json(played).dump());

  EXPECT_EQ(enemySoundsCount(played, fight.hurt), fight.hits) << "one yelp per blow";
  EXPECT_EQ(enemySoundsCount(played, fight.death), 1);
  auto afterLastHurt = std::find(played.rbegin(), played.rend(), fight.hurt).base();
  auto death = std::find(played.begin(), played.end(), fight.death);
  EXPECT_TRUE(death >= afterLastHurt) << "the killing blow is heard, then the death";
  auto cry = std::find(played.begin(), played.end(), fight.cry);
  EXPECT_TRUE(cry < death) << "it cried out attacking while alive";
}

INSTANTIATE_TEST_SUITE_P(
    Floors, EnemySoundsFightTest,
    testing::Values(EnemySoundsFight{"Floor1", "enemies/floor1_fight.json", 420, "Skeleton", "sounds/combat/enemy_cry.wav",
                                     "sounds/combat/enemy_hurt.wav", 3, "sounds/combat/enemy_death_light.wav"},
                    EnemySoundsFight{"Floor4", "enemies/floor4_orc_fight.json", 540, "Orc", "sounds/combat/enemy_growl.wav",
                                     "sounds/combat/enemy_hurt_heavy.wav", 5, "sounds/combat/enemy_death_heavy.wav"}));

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
