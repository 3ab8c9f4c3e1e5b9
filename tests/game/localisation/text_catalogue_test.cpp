// The catalogues of texts: the shipped ones are whole and agree with every term
// the game looks up; broken files are refused with the file and line named.

#include "game/localisation/text_catalogue.h"

#include <gtest/gtest.h>

#include <fstream>
#include <regex>
#include <set>

#include "game/flow/level_repository.h"
#include "game/localisation/level_texts.h"
#include "game/localisation/localisation.h"
#include "support/bytes.h"
#include "support/world_fixture.h"

namespace {

namespace fs = std::filesystem;

// Tests on this folder check the real game data, so an edit to the texts or tables can fail them
// without any change in code.
fs::path shippedFolder() { return ektest::sourceDir() / "data" / "locale"; }
// Holds small catalogues made for the tests: readable ones under "good" and faulty ones under
// "bad".
fs::path testFolder() { return ektest::sourceDir() / "tests" / "data" / "locale"; }

/// Every term the game's code and data name: tr("…") and Term("…") in the
/// sources, the terms of LocalisedTexts in the templates, the dialogue lines of
/// the scenes and templates.
std::set<std::string> termsTheGameUses() {
  // A set, so a term used in many places counts once towards the minimum the caller expects.
  std::set<std::string> used;
  // Takes only a complete literal with something after the dot: tr("menu.new_game") yields
  // menu.new_game, while "item." joined to an id at run time yields nothing. Terms built that way
  // need tests of their own, as items and levels have below.
  const std::regex inCode(R"re((?:tr|Term)\(\s*"([a-z_]+\.[a-z0-9_.]+)\")re");
  // Catches a choice between two literals inside tr(), which the pattern above misses because no
  // quote follows the bracket. Both branches are captured, and the search does not run past a
  // semicolon.
  const std::regex inCodeChoice(R"re(tr\([^;]*\?\s*"([a-z_]+\.[a-z0-9_.]+)\"\s*:\s*"([a-z_]+\.[a-z0-9_.]+)\")re");
  // This pattern and the next find terms that are handed over without a literal tr() around them.
  const std::regex progress(R"re(showProgress\("([a-z_.]+)"\))re");
  const std::regex rowTerm(R"re(\{"(input\.[a-z]+)")re");
  // In data a string counts as a term only if its first part is in this list. A new family of
  // terms has to be added here, or its uses in templates and scenes go unnoticed.
  const std::regex inData(
      R"re("(?:dialogueId|[A-Za-z/]+)"\s*:\s*"((?:menu|dialog|slots|common|settings|input|pause|loading|game_over|hud|inventory|store|hero|achievements|leaderboard|ads|level_up|chapter)\.[a-z0-9_.]+)\")re");
  for (const char* root : {"game", "data/templates", "data/scenes"}) {
    for (const auto& entry : fs::recursive_directory_iterator(ektest::sourceDir() / root)) {
      if (!entry.is_regular_file()) continue;
      std::string text = ektest::readText(entry.path());
      // Each pattern runs over each file, code and data alike. Groups are read from 1 because
      // group 0 is the whole match, and only the choice pattern has a second one.
      for (const std::regex* re : {&inCode, &inCodeChoice, &progress, &rowTerm, &inData})
        for (std::sregex_iterator it(text.begin(), text.end(), *re), end; it != end; ++it)
          for (std::size_t g = 1; g < it->size(); ++g)
            if ((*it)[g].matched) used.insert((*it)[g].str());
    }
  }
  return used;
}

TEST(TextCatalogueTest, ShippedCataloguesReadCleanlyAndEnglishHasEveryTermTheGameUses) {
  std::vector<std::string> problems;
  // The same list collects the problems of all the reads in this test and must be empty at the
  // end, so a catalogue that loads but still reports something fails too.
  std::optional<TextCatalogue> english = TextCatalogue::Read(shippedFolder() / "en.po", problems);
  ASSERT_TRUE(english) << ::testing::PrintToString(problems);
  EXPECT_EQ(english->language(), "en");

  std::set<std::string> used = termsTheGameUses();
  // Without a minimum, patterns that stopped matching would leave the set empty and the loop below
  // would pass without checking anything.
  EXPECT_GT(used.size(), 60u) << "the scan finds the screens' terms";
  for (const std::string& term : used) EXPECT_TRUE(english->find(term)) << term << " is used but not in en.po";

  int languages = 0;
  bool rightToLeft = false;
  for (const auto& entry : fs::directory_iterator(shippedFolder())) {
    if (entry.path().extension() != ".po") continue;
    ++languages;
    std::optional<TextCatalogue> catalogue = TextCatalogue::Read(entry.path(), problems);
    ASSERT_TRUE(catalogue) << entry.path() << ": " << ::testing::PrintToString(problems);
    // The language given by the catalogue must match its file name, so es.po has to say "es".
    EXPECT_EQ(catalogue->language(), entry.path().stem().string());
    EXPECT_NE(catalogue->name(), catalogue->language()) << "each language names itself";
    // The check in the other direction: a term left in a translation after English dropped or
    // renamed it is caught here.
    for (const std::string& term : catalogue->terms())
      EXPECT_TRUE(english->find(term)) << entry.path().filename() << " has " << term << ", which English lacks";
    if (catalogue->language() == "he" || catalogue->language() == "ar") rightToLeft = true;
  }
  EXPECT_TRUE(problems.empty()) << ::testing::PrintToString(problems);
  EXPECT_GE(languages, 3);
  EXPECT_TRUE(rightToLeft);
}

TEST(TextCatalogueTest, EveryLanguageTranslatesEveryEnglishTerm) {
  std::vector<std::string> problems;
  std::optional<TextCatalogue> english = TextCatalogue::Read(shippedFolder() / "en.po", problems);
  ASSERT_TRUE(english);
  // The list is fixed, unlike the folder scan above, so a new language is held to full coverage
  // only once it is added here.
  for (const char* language : {"es", "he", "ar"}) {
    std::optional<TextCatalogue> catalogue =
        TextCatalogue::Read(shippedFolder() / (std::string(language) + ".po"), problems);
    ASSERT_TRUE(catalogue) << language;
    for (const std::string& term : english->terms())
      EXPECT_TRUE(catalogue->find(term)) << language << ".po lacks " << term;
  }
}

TEST(TextCatalogueTest, EveryItemHasANameAndTheTableDescriptionInEnglish) {
  std::vector<std::string> problems;
  std::optional<TextCatalogue> english = TextCatalogue::Read(shippedFolder() / "en.po", problems);
  ASSERT_TRUE(english);
  int items = 0;
  for (const auto& entry : fs::directory_iterator(ektest::sourceDir() / "data" / "items")) {
    if (entry.path().extension() != ".json") continue;
    const nlohmann::json table = nlohmann::json::parse(ektest::readText(entry.path()));
    for (const nlohmann::json& item : table["items"]) {
      ++items;
      // For an id X the terms looked up are item.X and item.X.description. The name must also be
      // non-empty.
      std::string id = item["itemId"];
      const std::string* name = english->find("item." + id);
      EXPECT_TRUE(name && !name->empty()) << "item." << id << " (" << entry.path().filename() << ")";
      // The screens show the catalogue's text: an edit to the table alone would never be seen.
      const std::string* description = english->find("item." + id + ".description");
      // The pointer is dereferenced next, so a missing description ends the whole test and later
      // items go unchecked.
      ASSERT_TRUE(description) << "item." << id << ".description";
      EXPECT_EQ(*description, item.value("itemDescription", "")) << id << ": en.po and " << entry.path().filename();
    }
  }
  // Guards against a scan that finds few or no tables and so passes with nothing compared.
  EXPECT_GT(items, 70);
}

TEST(TextCatalogueTest, EveryLevelOfTheTableHasItsNameInEnglish) {
  std::vector<std::string> problems;
  std::optional<TextCatalogue> english = TextCatalogue::Read(shippedFolder() / "en.po", problems);
  ASSERT_TRUE(english);
  for (const LevelData& level : LevelRepository::GetAllLevels()) {
    // The term comes from LevelNameTerm rather than being spelled out here, so a change to how it
    // is built needs matching entries in en.po.
    const std::string* name = english->find(LevelNameTerm(level.levelId));
    ASSERT_TRUE(name) << LevelNameTerm(level.levelId);
    EXPECT_EQ(*name, level.levelName) << "floors name their level as the table does";
  }
}

TEST(TextCatalogueTest, EveryNamedKeyAndPadButtonOfTheDefaultControlsHasATerm) {
  std::vector<std::string> problems;
  std::optional<TextCatalogue> english = TextCatalogue::Read(shippedFolder() / "en.po", problems);
  ASSERT_TRUE(english);
  nlohmann::json input = nlohmann::json::parse(ektest::readText(ektest::sourceDir() / "data" / "project.json"))["input"];
  auto term = [](const char* kind, const std::string& name) { return TermOf(kind, name); };
  int named = 0;
  for (const char* group : {"buttons", "axes"})
    for (const auto& [binding, entry] : input[group].items())
      for (const auto& [field, names] : entry.items()) {
        // Only arrays hold names of keys or buttons; other fields of a binding are passed over.
        if (!names.is_array()) continue;
        // With position 0, rfind tests just the start of the field: one beginning with "pad" looks
        // under "pad.", and any other array under "key.".
        const char* kind = field.rfind("pad", 0) == 0 ? "pad." : "key.";
        // The skip below passes over "A" and "7" for their single character and "F1" or "F12" as
        // short key names starting with F. A pad name of that second shape is still checked,
        // because the rule asks for the "key." kind.
        for (const std::string name : names) {
          // Letters, digits and function keys read the same in every language.
          if (name.size() == 1 || (name.size() <= 3 && name[0] == 'F' && kind[0] == 'k')) continue;
          ++named;
          EXPECT_TRUE(english->find(term(kind, name))) << binding << " " << field << ": " << term(kind, name);
        }
      }
  EXPECT_GT(named, 15);
}

TEST(TextCatalogueTest, UntranslatedAndFuzzyEntriesCountAsMissing) {
  std::vector<std::string> problems;
  std::optional<TextCatalogue> english = TextCatalogue::Read(testFolder() / "good" / "locale" / "en.po", problems);
  ASSERT_TRUE(english);
  EXPECT_EQ(*english->find("menu.new_game"), "New Game");
  // An untranslated, a fuzzy and an absent term all give null, so a caller cannot tell them apart
  // and one fallback serves all three.
  EXPECT_EQ(english->find("hero.untranslated"), nullptr);
  EXPECT_EQ(english->find("hero.fuzzy"), nullptr);
  EXPECT_EQ(english->find("no.such.term"), nullptr);
  EXPECT_EQ(english->name(), "English");
}

TEST(TextCatalogueTest, ABrokenFileIsRefusedWithItsNameAndWhatIsWrong) {
  struct Case {
    const char* file;
    const char* says;  // part of the problem reported
  } cases[] = {
      {"syntax.po", "syntax.po:9:"},  {"duplicate.po", "duplicate.po:8:"},
      {"latin1.po", "must be UTF-8"}, {"no_header.po", "no header entry"},
      {"binary.po", "binary.po"},     {"missing.po", "missing.po: cannot be read"},
  };
  for (const Case& c : cases) {
    // A fresh list for each case, so that a message about one file cannot satisfy the check of
    // another.
    std::vector<std::string> problems;
    std::optional<TextCatalogue> catalogue = TextCatalogue::Read(testFolder() / "bad" / c.file, problems);
    EXPECT_FALSE(catalogue) << c.file;
    ASSERT_FALSE(problems.empty()) << c.file;
    std::string all;
    // Joined into one text because the expected words may stand in any of the reported problems.
    for (const std::string& p : problems) all += p + "\n";
    EXPECT_NE(all.find(c.says), std::string::npos) << c.file << " reported:\n" << all;
    EXPECT_NE(all.find((testFolder() / "bad").string()), std::string::npos) << "the full path is named:\n" << all;
  }
}

}  // namespace
