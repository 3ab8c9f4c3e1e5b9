// Choosing the language on the settings screen: each press moves to the next catalogue, the
// button names the language in its own words, the choice is saved, and the screens already
// shown change their texts at once.

#include <gtest/gtest.h>

#include <fstream>

#include "engine/core/game_object.h"
#include "game/localisation/localisation.h"
#include "game/ui/settings_screen.h"
#include "support/world_fixture.h"

namespace {

class SettingsLanguageTest : public ektest::WorldFixture {
 protected:
  SettingsLanguageTest() {
    loadScene("MainScreen", {{"objects",
                              {{{"name", "Main Camera"}, {"tag", "MainCamera"}, {"components", {{{"type", "Camera"}}}}},
                               {{"name", "MainScreenUI"}, {"template", "UI/Screens/MainScreenUI"}}}}});
  }
  std::string titleText(const char* path) {
    return world->find("MainScreenUI")->transform().find(path)->gameObject().getComponent<ek::Text>()->text;
  }
  std::string savedLanguage() {
    std::ifstream in(saveDir() / "settings.json");
    return nlohmann::json::parse(in).value("language", "");
  }
};

TEST_F(SettingsLanguageTest, EachPressMovesToTheNextLanguageAndTheScreensFollow) {
  SettingsScreen* screen = SettingsScreen::instance();
  ASSERT_NE(screen, nullptr);
  screen->ShowScreen();
  step();
  EXPECT_EQ(screen->languageText->text, "Language: English");
  EXPECT_EQ(titleText("Menu/NewGame/Label"), "New Game");

  struct Press {
    const char* code;
    const char* button;
    const char* newGame;
    const char* jumpKeys;  // the controls list's first row, key names in the language
  } presses[] = {{"ar", "اللغة: العربية", "لعبة جديدة", "مسافة, Z   |   يد التحكم: A"},
                 {"es", "Idioma: Español", "Nueva partida", "Espacio, Z   |   mando: A"},
                 {"he", "שפה: עברית", "משחק חדש", "רווח, Z   |   שלט: A"},
                 {"en", "Language: English", "New Game", "Space, Z   |   pad: A"}};
  for (const Press& p : presses) {
    screen->onMessage("NextLanguage", {});
    step();
    EXPECT_EQ(Localisation::instance()->language(), p.code);
    EXPECT_EQ(savedLanguage(), p.code);
    EXPECT_EQ(screen->languageText->text, p.button);
    EXPECT_EQ(titleText("Menu/NewGame/Label"), p.newGame) << "the title behind follows at once";
    nlohmann::json shown;
    screen->report(shown);
    EXPECT_EQ(shown["settingsScreen"]["bindings"][0], p.jumpKeys);
  }
}

}  // namespace
