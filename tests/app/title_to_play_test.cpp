// The game from a fresh save folder as a player runs it, three times over: New Game into a
// slot and a little play on Floor1; then Continue, which resumes the slot's saved scene;
// then Exit from the title, which ends the run at once.

#include <gtest/gtest.h>

#include <fstream>

#include "app/game_app.h"
#include "app/options.h"
#include "support/headless_run.h"
#include "support/world_fixture.h"

namespace {

class TitleToPlayTest : public ::testing::Test {
 protected:
  TitleToPlayTest() {
    ek::Log::global().setEchoLevel(ek::LogLevel::Error);
    folder_ = std::filesystem::temp_directory_path() / ("emberkeep-title-" + std::to_string(::getpid()));
    std::filesystem::remove_all(folder_);
    std::filesystem::create_directories(folder_);
  }
  ~TitleToPlayTest() override { std::filesystem::remove_all(folder_); }

  /// One run of the executable with a script from tests/data; its report.
  nlohmann::json run(const std::string& script, int frames) {
    std::filesystem::path report = folder_ / "report.json";
    std::filesystem::remove(report);
    AppOptions options = parseOptions({"--headless", "--frames", std::to_string(frames), "--input",
                                       (ektest::sourceDir() / "tests/data" / script).string(), "--save-dir", save().string(),
                                       "--report", report.string(), "--data", (ektest::sourceDir() / "data").string()});
    EXPECT_EQ(runGame(options), 0);
    return nlohmann::json::parse(std::ifstream(report));
  }
  std::filesystem::path save() const { return folder_ / "save"; }

 private:
  std::filesystem::path folder_;
};

TEST_F(TitleToPlayTest, NewGameThenContinueResumesTheSlotThenExitEndsTheRun) {
  nlohmann::json first = run("new_game_then_walk.json", 760);
  EXPECT_EQ(first["scene"], "Floor1");
  EXPECT_EQ(ektest::reportEntry(first, "gameManager")["gameState"], "InGame");
  ASSERT_FALSE(ektest::reportedHero(first).is_null());
  EXPECT_GT(ektest::reportedHero(first)["position"][0].get<float>(), 12) << "walked past the achievement zone";
  EXPECT_TRUE(std::filesystem::exists(save() / "Slot0")) << "the game lives in the first slot";
  nlohmann::json services = nlohmann::json::parse(std::ifstream(save() / "services.json"));
  EXPECT_EQ(services["achievements"]["achievement_zormanos_al_ataque"]["progress"], 100);
  EXPECT_EQ(ektest::reportEntry(first, "advertising"), nlohmann::json({"Initialize", "ShowSmartBanner Top"}))
      << "the advertising calls are still made";

  nlohmann::json second = run("continue_from_title.json", 500);
  EXPECT_EQ(second["scene"], "Floor1") << "the slot's saved scene";
  EXPECT_EQ(ektest::reportEntry(second, "gameManager")["gameState"], "InGame");
  EXPECT_FALSE(ektest::reportedHero(second).is_null());
  EXPECT_EQ(ektest::reportEntry(second, "sceneHelper")["sceneToLoad"], "Floor1");

  nlohmann::json third = run("exit_from_title.json", 600);
  EXPECT_EQ(third["scene"], "MainScreen");
  EXPECT_LT(third["frames"].get<int>(), 200) << "Exit, then Yes, ends the run";
}

}  // namespace
