// Growth at a checkpoint as the executable plays it on Floor1, in two runs over one save folder:
// the hero kills the skeleton and takes its souls, kneels at the fireplace and buys a level on
// the level-up screen with the keys alone; the slot then holds the new level, the souls, the
// floor and the place of the prayer. In the next run the hero starts there, dies on the spikes,
// restarts at the fireplace and gathers the souls it lost.

#include <cstdio>
#include <regex>

#include "support/headless_run.h"

namespace {

namespace fs = std::filesystem;

class CheckpointRunTest : public ::testing::Test {
 protected:
  CheckpointRunTest() {
    fs::remove_all(saves);
    fs::create_directories(saves);
  }
  ~CheckpointRunTest() override { fs::remove_all(saves.parent_path()); }

  /// The save tool's standard output for `args` on the run's save folder.
  std::string tool(const std::string& args) {
    const fs::path out = saves.parent_path() / "tool.txt";
    std::string command = "'" + (fs::path(EK_BINARY_DIR) / "emberkeep-save").string() + "' --save-dir '" +
                          saves.string() + "' " + args + " > '" + out.string() + "' 2>&1";
    EXPECT_EQ(std::system(command.c_str()), 0) << command;
    std::ifstream in(out);
    return std::string(std::istreambuf_iterator<char>(in), {});
  }
  static int count(const nlohmann::json& report, const std::string& name) {
    return static_cast<int>(ektest::reportObjects(report, name).size());
  }

  fs::path saves = fs::temp_directory_path() / ("emberkeep-checkpoint-" + std::to_string(::getpid())) / "save";
};

TEST_F(CheckpointRunTest, AKillAPrayerAndALevelBoughtAreSavedAndADeathReturnsTheHeroToTheFireplace) {
  // Souls from earlier floors, so that a level is within reach.
  tool("set 0 HeroSouls 300");

  nlohmann::json first = ektest::runHeadless("Floor1", "checkpoint/kill_pray_and_level_up.json", 900, saves);
  EXPECT_EQ(count(first, "Skeleton"), 0) << "killed";
  EXPECT_EQ(count(first, "Soul"), 0) << "its souls all reached the hero";
  EXPECT_EQ(count(first, "LevelUpScreen"), 0) << "bought and closed";
  nlohmann::json fire = ektest::reportObjects(first, "FirePlace").at(0)["firePlace"];
  EXPECT_TRUE(fire["active"]) << "lit again and ready";
  EXPECT_TRUE(fire["fireOn"]);
  nlohmann::json h = ektest::reportedHero(first);
  ASSERT_TRUE(h.is_object());
  int souls = h["counters"]["soulsNumber"];
  int fromSkeleton = souls - (300 - 110);
  EXPECT_GT(fromSkeleton, 0) << "Vitality 11 cost 110; the rest came from the skeleton";
  EXPECT_EQ(fromSkeleton % 10, 0);
  EXPECT_EQ(h["counters"]["heroLevel"], 2);
  EXPECT_EQ(h["counters"]["initialHealth"], 85);
  EXPECT_TRUE(h["flags"]["isControlable"]) << "the hero stood up again";
  float prayedAtX = h["position"][0];
  EXPECT_NEAR(prayedAtX, 8, 1.2f) << "at the fireplace";

  std::string slot = tool("show 0");
  EXPECT_NE(slot.find("HeroLevel = 2\n"), std::string::npos) << slot;
  EXPECT_NE(slot.find("HeroSouls = " + std::to_string(souls) + "\n"), std::string::npos) << slot;
  EXPECT_NE(slot.find("Vitality = 11\n"), std::string::npos) << slot;
  EXPECT_NE(slot.find("CurrentSceneId = \"Floor1\""), std::string::npos) << slot;
  std::smatch position;
  ASSERT_TRUE(std::regex_search(slot, position, std::regex(R"(PlayerPosition = \[([-0-9.e]+),([-0-9.e]+),)"))) << slot;
  EXPECT_NEAR(std::stof(position[1]), prayedAtX, 0.01f) << "where the hero knelt";

  // Continued from the slot: five times into the spikes, the restart on the game-over screen,
  // then the lost souls fly in.
  nlohmann::json second = ektest::runHeadless("Floor1", "checkpoint/die_and_come_back.json", 900, saves);
  EXPECT_EQ(ektest::reportObjects(second, "GameManager").at(0)["gameManager"]["gameState"], "InGame");
  h = ektest::reportedHero(second);
  ASSERT_TRUE(h.is_object());
  EXPECT_FALSE(h["flags"]["playerIsDead"]) << "restarted";
  EXPECT_NEAR(h["position"][0].get<float>(), prayedAtX, 0.05f) << "at the checkpoint";
  EXPECT_EQ(count(second, "Soul"), 0);
  // The hero comes back with none: what it carried lay where it fell, and only that is
  // gathered again, ten for each ten (never the slot's souls on top, which would double them).
  EXPECT_EQ(h["counters"]["soulsNumber"], souls / 10 * 10);
  slot = tool("show 0");
  EXPECT_NE(slot.find("WorldSoulsNumber = 0\n"), std::string::npos) << "given back once: " << slot;
  EXPECT_NE(slot.find("DeathsNumber = 1\n"), std::string::npos) << slot;
}

}  // namespace
