// The game as a player meets its texts: walking from the title through Floor1's
// exit door, the hero comes out on Floor2 and its bubble types its line; with
// Hebrew chosen in the settings the title menu reads in Hebrew.

#include <gtest/gtest.h>
#include <unistd.h>

#include <fstream>
#include <string>

#include "app/game_app.h"
#include "app/options.h"
#include "support/headless_run.h"

namespace {

namespace fs = std::filesystem;

/// The report of a headless run of `frames` frames from the title with
/// `settings` as the player's settings file (and `script` as input, when
/// given); a screenshot of the last frame is written to `screenshot`.
nlohmann::json runWithSettings(const nlohmann::json& settings, const std::string& script, int frames,
                               const fs::path& screenshot) {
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
  if (!script.empty()) {
    args.push_back("--input");
    args.push_back((ektest::sourceDir() / "tests/data" / script).string());
  }
  EXPECT_EQ(runGame(parseOptions(args)), 0);
  std::ifstream in(folder / "r.json");
  nlohmann::json report = nlohmann::json::parse(in);
  fs::remove_all(folder);
  return report;
}

nlohmann::json firstWith(const nlohmann::json& report, const std::string& name, const char* key) {
  for (const auto& o : ektest::reportObjects(report, name))
    if (o.contains(key)) return o[key];
  return nullptr;
}

TEST(DialogueRunTest, AfterTheDoorToFloor2TheHerosBubbleTypesItsLine) {
  fs::path shot = fs::temp_directory_path() / ("emberkeep-bubble-" + std::to_string(::getpid()) + ".png");
  nlohmann::json report = runWithSettings({{"language", "en"}}, "hud/title_to_floor2.json", 60 * 18, shot);
  ASSERT_EQ(report["scene"], "Floor2");
  nlohmann::json bubble = firstWith(report, "DialogueUI", "dialogue");
  ASSERT_TRUE(bubble.is_object()) << "Floor2 has the hero's bubble";
  EXPECT_TRUE(bubble["active"]) << "the hero came out of the arrival door";
  EXPECT_EQ(bubble["fromScene"], "Floor2");
  const std::string line = "Another floor. Something moves in the dark.";
  std::string typed = bubble["text"];
  ASSERT_FALSE(typed.empty());
  EXPECT_EQ(line.substr(0, typed.size()), typed);
  EXPECT_GT(bubble["alpha"].get<float>(), 0.5f) << "the bubble is showing";
  EXPECT_TRUE(fs::exists(shot));
  fs::remove(shot);
}

TEST(DialogueRunTest, WithHebrewChosenTheTitleMenuReadsInHebrew) {
  fs::path shot = fs::temp_directory_path() / ("emberkeep-title-he-" + std::to_string(::getpid()) + ".png");
  nlohmann::json report = runWithSettings({{"language", "he"}}, "", 40, shot);
  ASSERT_EQ(report["scene"], "MainScreen");
  nlohmann::json texts = firstWith(report, "MainScreenUI", "localisedTexts");
  ASSERT_TRUE(texts.is_object());
  EXPECT_EQ(texts["menu.new_game"], "משחק חדש");
  EXPECT_EQ(texts["menu.continue"], "המשך");
  EXPECT_EQ(texts["menu.subtitle"], "טירה בת מאה קומות");
  nlohmann::json l10n = firstWith(report, "Localisation", "localisation");
  EXPECT_EQ(l10n["language"], "he");
  EXPECT_TRUE(l10n["problems"].empty());
  EXPECT_TRUE(fs::exists(shot));
  fs::remove(shot);
}

}  // namespace
