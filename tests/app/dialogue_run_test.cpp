// The game as a player meets its texts: walking from the title through Floor1's
// exit door, the hero comes out on Floor2 and its bubble types its line; with
// Hebrew chosen in the settings the title menu reads in Hebrew.

#include <gtest/gtest.h>
#include <unistd.h>

#include <fstream>
#include <string>

#include "app/game_app.h"
#include "app/options.h"
#include "game/ui/dialogue_ui.h"
#include "support/headless_run.h"

namespace {

namespace fs = std::filesystem;

/// The report of a headless run of `frames` frames from the title with `settings` as the
/// player's settings file; a screenshot of the last frame is written to `screenshot`.
nlohmann::json runWithSettings(const nlohmann::json& settings, int frames, const fs::path& screenshot) {
  ek::Log::global().setEchoLevel(ek::LogLevel::Error);
  fs::path folder = fs::temp_directory_path() / ("emberkeep-texts-" + std::to_string(::getpid()));
  fs::remove_all(folder);
  fs::create_directories(folder / "save");
  std::ofstream(folder / "save" / "settings.json") << settings.dump();
  std::vector<std::string> args = {"--headless",
                                   "--frames",
                                   std::to_string(frames),
                                   "--save-dir",
                                   (folder / "save").string(),
                                   "--report",
                                   (folder / "r.json").string(),
                                   "--data",
                                   (ektest::sourceDir() / "data").string(),
                                   "--screenshot",
                                   screenshot.string()};
  EXPECT_EQ(runGame(parseOptions(args)), 0);
  std::ifstream in(folder / "r.json");
  nlohmann::json report = nlohmann::json::parse(in);
  fs::remove_all(folder);
  return report;
}

TEST(DialogueRunTest, AfterTheDoorToFloor2TheHerosBubbleTypesItsLine) {
  // The game's own start-up, stepped frame by frame to watch the bubble.
  ek::Log::global().setEchoLevel(ek::LogLevel::Error);
  fs::path folder = fs::temp_directory_path() / ("emberkeep-bubble-" + std::to_string(::getpid()));
  fs::remove_all(folder);
  AppOptions options;
  options.dataDir = ektest::sourceDir() / "data";
  options.saveDir = folder / "save";
  options.headless = true;
  options.inputFile = ektest::sourceDir() / "tests" / "data" / "hud" / "title_to_floor2.json";
  std::unique_ptr<ek::World> world = makeGameWorld(options);
  world->loadSceneNow(world->project().titleScene);
  const float frameTime = world->project().headlessFrameTime;

  const std::string line = "Another floor. Something moves in the dark.";
  std::string firstSeen, longest;
  for (int frame = 0; frame < 60 * 40 && longest != line; ++frame) {
    world->runFrame(frameTime);
    DialogueUI* bubble = world->findObjectOfType<DialogueUI>();
    if (!bubble || !bubble->dialogueTextUI || bubble->dialogueTextUI->text.empty()) continue;
    const std::string& shown = bubble->dialogueTextUI->text;
    if (firstSeen.empty()) {
      firstSeen = shown;
      EXPECT_EQ(world->activeScene().name(), "Floor2") << "the first words are said on Floor2";
      EXPECT_TRUE(bubble->active) << "after the hero came out of the arrival door";
      EXPECT_EQ(bubble->fromScene, SceneId::Floor2);
    }
    EXPECT_EQ(line.substr(0, shown.size()), shown) << "typed from its first letter";
    if (shown.size() > longest.size()) longest = shown;
    EXPECT_GT(bubble->canvasFadeEffect->alpha(), 0) << "the bubble shows while it types";
  }
  EXPECT_LT(firstSeen.size(), 4u) << "the line appears letter by letter";
  EXPECT_EQ(longest, line);
  world.reset();
  fs::remove_all(folder);
}

TEST(DialogueRunTest, WithHebrewChosenTheTitleMenuReadsInHebrew) {
  fs::path shot = fs::temp_directory_path() / ("emberkeep-title-he-" + std::to_string(::getpid()) + ".png");
  nlohmann::json report = runWithSettings({{"language", "he"}}, 40, shot);
  ASSERT_EQ(report["scene"], "MainScreen");
  nlohmann::json texts = ektest::reportEntry(report, "MainScreenUI", "localisedTexts");
  ASSERT_TRUE(texts.is_object());
  EXPECT_EQ(texts["menu.new_game"], "משחק חדש");
  EXPECT_EQ(texts["menu.continue"], "המשך");
  EXPECT_EQ(texts["menu.subtitle"], "טירה בת מאה קומות");
  nlohmann::json l10n = ektest::reportEntry(report, "Localisation", "localisation");
  EXPECT_EQ(l10n["language"], "he");
  EXPECT_TRUE(l10n["problems"].empty());
  EXPECT_TRUE(fs::exists(shot));
  fs::remove(shot);
}

}  // namespace
