// The settings and the pause menu as a player meets them in the executable, keys and all: at
// the title the player rebinds Jump to K on the controls page, starts a new game in the
// first slot, walks a little on Floor1 and presses Escape, which holds the game still, then
// quits to the title from the pause menu. The next run continues the game: K jumps, Space
// no longer does.

#include <gtest/gtest.h>

#include <fstream>

#include "app/game_app.h"
#include "app/options.h"
#include "support/headless_run.h"
#include "support/world_fixture.h"

namespace fs = std::filesystem;

namespace {

class PauseAndRebindingRunTest : public ::testing::Test {
 protected:
  PauseAndRebindingRunTest() {
    ek::Log::global().setEchoLevel(ek::LogLevel::Error);
    folder_ = fs::temp_directory_path() / ("emberkeep-pause-" + std::to_string(::getpid()));
    fs::remove_all(folder_);
    fs::create_directories(folder_);
  }
  ~PauseAndRebindingRunTest() override { fs::remove_all(folder_); }

  /// One run of `frames` frames driven by `script` (under tests/data) on the save folder `save`.
  nlohmann::json run(const std::string& save, const std::string& script, int frames) {
    fs::path report = folder_ / "report.json";
    fs::remove(report);
    AppOptions options = parseOptions({"--headless", "--frames", std::to_string(frames), "--input",
                                       (ektest::sourceDir() / "tests/data" / script).string(), "--save-dir",
                                       (folder_ / save).string(), "--report", report.string(), "--data",
                                       (ektest::sourceDir() / "data").string()});
    EXPECT_EQ(runGame(options), 0);
    return nlohmann::json::parse(std::ifstream(report));
  }
  fs::path folder(const std::string& save) const { return folder_ / save; }

 private:
  fs::path folder_;
};

TEST_F(PauseAndRebindingRunTest, EscapeHoldsPlayStillAndARebindingMadeAtTheTitleSurvivesARestart) {
  const std::string script = "rebind_new_game_pause_quit.json";
  // The same play from fresh folders, ended just after Escape and two seconds later.
  nlohmann::json atPause = run("a", script, 765);
  nlohmann::json later = run("b", script, 885);
  for (const nlohmann::json* r : {&atPause, &later}) {
    EXPECT_EQ((*r)["scene"], "Floor1");
    EXPECT_TRUE(ektest::reportEntry(*r, "pauseMenu")["paused"]);
  }
  EXPECT_EQ(later["gameTime"], atPause["gameTime"]) << "the game's time stood still";
  EXPECT_EQ(ektest::reportedHero(later)["position"], ektest::reportedHero(atPause)["position"]);
  EXPECT_EQ(ektest::reportEntry(later, "hud")["timePlaying"], ektest::reportEntry(atPause, "hud")["timePlaying"]) << "and the play time";
  EXPECT_GT(ektest::reportedHero(atPause)["position"][0].get<float>(), 0.5f) << "the hero walked out of the arrival door first";

  // The whole script: Quit to Title from the pause menu ends the game and shows the title.
  nlohmann::json quit = run("c", script, 1200);
  EXPECT_EQ(quit["scene"], "MainScreen");
  EXPECT_TRUE(ektest::reportEntry(quit, "mainScreen")["continueShown"]) << "the new game is saved in its slot";
  nlohmann::json settings = nlohmann::json::parse(std::ifstream(folder("c") / "settings.json"));
  EXPECT_EQ(settings["bindings"]["buttons"]["Jump"]["keys"], nlohmann::json::array({"K"}));

  // A new run continues the only game; the keys the player chose are the keys.
  nlohmann::json stood = run("c", "continue_then_key_space.json", 440);
  EXPECT_TRUE(ektest::reportedHero(stood)["flags"]["playerIsOnGround"]) << "Space no longer jumps";
  const float ground = ektest::reportedHero(stood)["position"][1].get<float>();
  nlohmann::json jumped = run("c", "continue_then_key_k.json", 440);
  EXPECT_EQ(jumped["scene"], "Floor1");
  EXPECT_GT(ektest::reportedHero(jumped)["position"][1].get<float>(), ground + 1) << "K jumps";
}

}  // namespace
