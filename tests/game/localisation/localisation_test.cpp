// The game's language: looking terms up with English standing in, a catalogue
// that cannot be read falling back to English, and the language choice kept in
// the settings.

#include "game/localisation/localisation.h"

#include <gtest/gtest.h>

#include <fstream>

#include "game/settings/settings_controller.h"
#include "support/world_fixture.h"

namespace {

namespace fs = std::filesystem;

// Runs the localisation and settings components against a small folder of test catalogues in place
// of the shipped data.
class LocalisationTest : public ektest::WorldFixture {
 protected:
  // The folder becomes the data root of the world, and its catalogues lie in a "locale" folder
  // inside it.
  explicit LocalisationTest(const char* folder = "good")
      : WorldFixture(ektest::sourceDir() / "tests" / "data" / "locale" / folder) {
    world->data().addTemplate(Localisation::kTemplatePath,
                              {{"name", "Localisation"}, {"components", {{{"type", "Localisation"}}}}});
    world->data().addTemplate(SettingsController::kTemplatePath,
                              {{"name", "SettingsController"}, {"components", {{{"type", "SettingsController"}}}}});
  }
  // Call this first in a test, since the order matters: the language is on the disk before the
  // scene loads. The stream is a temporary, so it is closed, and the file complete, at the end of
  // its statement. The folder is created beforehand because opening a stream does not create one.
  void start(const std::string& language) {
    fs::create_directories(saveDir());
    std::ofstream(saveDir() / "settings.json") << nlohmann::json({{"language", language}}).dump();
    loadScene("Floor1", {{"objects", nlohmann::json::array()}});
  }
};

class BrokenCatalogueTest : public LocalisationTest {
 protected:
  BrokenCatalogueTest() : LocalisationTest("broken") {}
};

TEST_F(LocalisationTest, TermsComeInTheChosenLanguageWithEnglishStandingIn) {
  start("he");
  Localisation* l10n = Localisation::instance();
  ASSERT_NE(l10n, nullptr);
  EXPECT_EQ(l10n->language(), "he");
  EXPECT_EQ(Localisation::Term("menu.new_game"), "משחק חדש");
  EXPECT_EQ(Localisation::Term("hero.only_english"), "Only in English");
  EXPECT_EQ(Localisation::Term("no.such.term"), "") << "the hero's lines hear that nothing is there";
  EXPECT_EQ(tr("no.such.term"), "no.such.term") << "a screen shows the missing term";
  // The extra parentheses keep the preprocessor from splitting the braced list at its commas. The
  // order of the languages is part of the check.
  EXPECT_EQ((std::vector<std::pair<std::string, std::string>>{{"en", "English"}, {"he", "עברית"}}), l10n->Languages());

  // Chosen on the settings screen: applied at once and kept for the next run.
  int before = l10n->revision();
  SettingsController::instance()->SetLanguage("en");
  EXPECT_EQ(Localisation::Term("menu.new_game"), "New Game");
  EXPECT_GT(l10n->revision(), before);
  // Reads the file while the game still runs, so the choice must be written by SetLanguage itself
  // and not at shutdown.
  std::ifstream saved(saveDir() / "settings.json");
  EXPECT_EQ(nlohmann::json::parse(saved)["language"], "en");
}

TEST_F(LocalisationTest, AnUnknownLanguageGivesEnglish) {
  // The language reported afterwards is the one in use, "en", not the one asked for. This case
  // logs a warning, while a broken catalogue logs an error.
  start("tlh");
  EXPECT_EQ(Localisation::instance()->language(), "en");
  EXPECT_EQ(tr("menu.new_game"), "New Game");
  EXPECT_TRUE(ek::Log::global().contains("no readable catalogue for language \"tlh\"", ek::LogLevel::Warning));
}

TEST_F(BrokenCatalogueTest, ABrokenCatalogueIsNamedAndItsLanguageFallsBackToEnglish) {
  start("he");
  Localisation* l10n = Localisation::instance();
  EXPECT_EQ(l10n->language(), "en");
  EXPECT_EQ(Localisation::Term("menu.new_game"), "New Game");
  // Calling front() on an empty list is undefined, so the test stops here if nothing was reported.
  ASSERT_FALSE(l10n->problems().empty());
  EXPECT_NE(l10n->problems().front().find("he.po:8"), std::string::npos) << l10n->problems().front();
  EXPECT_TRUE(ek::Log::global().contains("he.po is left out; its language falls back to English", ek::LogLevel::Error));
  EXPECT_EQ(l10n->Languages().size(), 1u) << "the player cannot choose it";
}

}  // namespace
