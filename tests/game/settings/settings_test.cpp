// The player's settings file: what a bad file gives, and what survives a restart.

#include <gtest/gtest.h>

#include <SDL.h>

#include <fstream>

#include "engine/input/device_input.h"
#include "game/audio/audio_manager.h"
#include "game/settings/settings_controller.h"
#include "support/world_fixture.h"

namespace {

// Settings are tested at two levels: straight through GameSettings::Load on a file written here,
// and through whole runs of the game, where restart() builds a new world on the same save folder
// and so carries over only what is on disk.
class SettingsTest : public ektest::WorldFixture {
 protected:
  std::filesystem::path file() const { return saveDir() / "settings.json"; }
  void writeFile(const std::string& text) {
    std::filesystem::create_directories(saveDir());
    std::ofstream(file()) << text;
  }
  /// A new run of the game on the same save folder.
  void restart() {
    // The old world is destroyed before the new one is built, so two never share the save folder.
    // Every pointer into the old world is dead from here on, which is why input is fetched again
    // below and the tests ask for their controllers anew.
    world.reset();
    ek::WorldOptions options;
    options.dataDir = ektest::sourceDir() / "data";
    options.saveDir = saveDir();
    world = std::make_unique<ek::World>(options);
    registerGameComponents(world->registry());
    ek::addEngineSystems(*world);
    input = world->system<ek::Input>();
    loadScene("Room", {{"objects", nlohmann::json::array()}});
  }
  ek::DeviceInput& devices() { return *input->source<ek::DeviceInput>(); }
  // Feeds a key event straight to the device layer, as if it came from SDL. The key counts as held
  // until a matching call with down set to false.
  void key(SDL_Scancode code, bool down) {
    SDL_Event e{};
    e.type = down ? SDL_KEYDOWN : SDL_KEYUP;
    e.key.keysym.scancode = code;
    devices().handleEvent(e);
  }
};

TEST_F(SettingsTest, BadValuesAreReportedAndReplacedByDefaults) {
  struct Case {
    const char* name;
    const char* text;
    float music, sfx;
    bool fullscreen;
    const char* problem;  // a part of the one problem reported, or empty for none
  } cases[] = {
      {"good file", R"({"musicVolume": 0.4, "sfxVolume": 0.7, "fullscreen": true})", 0.4f, 0.7f, true, ""},
      {"volume out of range", R"({"musicVolume": 3, "sfxVolume": 0.7})", 1, 0.7f, false, "musicVolume: expected a number from 0 to 1"},
      {"volume as text", R"({"sfxVolume": "loud"})", 1, 1, false, "sfxVolume"},
      {"fullscreen as number", R"({"fullscreen": 1})", 1, 1, false, "fullscreen: expected true or false"},
      {"unknown key name", R"({"bindings": {"buttons": {"Jump": {"keys": ["NoSuchKey"]}}}})", 1, 1, false,
       "unknown key \"NoSuchKey\""},
      {"not JSON", "{musicVolume: ", 1, 1, false, "not readable as JSON"},
      {"not an object", "[1, 2]", 1, 1, false, "expected an object of settings"},
      {"unknown setting", R"({"volume": 1})", 1, 1, false, "volume: unknown setting"},
      {"language as number", R"({"language": 5})", 1, 1, false, "language: expected a language code"},
  };
  // A setting missing from the file takes its default (1, 1 and false here) without being
  // reported. That is why a file with one bad volume and no fullscreen entry still gives exactly
  // one problem.
  for (const Case& c : cases) {
    writeFile(c.text);
    std::vector<std::string> problems;
    // Even text that is not JSON gives usable settings. The failure is told only through the
    // problems list.
    GameSettings s = GameSettings::Load(file(), problems);
    EXPECT_FLOAT_EQ(s.musicVolume, c.music) << c.name;
    EXPECT_FLOAT_EQ(s.sfxVolume, c.sfx) << c.name;
    EXPECT_EQ(s.fullscreen, c.fullscreen) << c.name;
    if (*c.problem == '\0') {
      EXPECT_TRUE(problems.empty()) << c.name;
    } else {
      ASSERT_EQ(problems.size(), 1u) << c.name;
      EXPECT_NE(problems[0].find(c.problem), std::string::npos) << c.name << ": " << problems[0];
      EXPECT_EQ(problems[0].rfind("settings.json: ", 0), 0u) << "names the file: " << problems[0];
    }
  }
}

TEST_F(SettingsTest, ABadFileStartsTheGameWithDefaultsAndIsRewrittenKeepingTheOriginal) {
  // Two entries are bad, the effects volume and the key name, and each must be reported. The music
  // volume beside them is good and must not be lost with them.
  writeFile(R"({"musicVolume": 0.25, "sfxVolume": -1, "bindings": {"buttons": {"Jump": {"keys": ["Nope"]}}}})");
  restart();
  AudioManager* audio = AudioManager::instance();
  ASSERT_NE(audio, nullptr);
  EXPECT_FLOAT_EQ(audio->musicVolume, 0.25f) << "the good value is kept";
  EXPECT_FLOAT_EQ(audio->sfxVolume, 1.0f) << "the bad one is the default";
  EXPECT_EQ(SettingsController::instance()->problems().size(), 2u);
  // An unknown key name leaves Jump on its default keys instead of leaving it without any.
  EXPECT_EQ(devices().map().buttons.at("Jump").keys, (std::vector<SDL_Scancode>{SDL_SCANCODE_SPACE, SDL_SCANCODE_Z}));

  nlohmann::json rewritten = nlohmann::json::parse(std::ifstream(file()));
  // The file now holds the default in place of -1, while the text as the player left it stays
  // beside it under the added .bad ending.
  EXPECT_EQ(rewritten["sfxVolume"], 1);
  EXPECT_TRUE(std::filesystem::exists(file().string() + ".bad"));
}

TEST_F(SettingsTest, VolumesAndARebindingSurviveARestart) {
  // This run makes the changes and the next one only reads them back, so the checks after the
  // second restart depend on the file alone.
  restart();
  SettingsController* settings = SettingsController::instance();
  settings->SetMusicVolume(0.3f);
  settings->SetSfxVolume(2);  // clamped
  ASSERT_TRUE(settings->SetBinding("buttons", "Jump", {{"keys", {"K"}}, {"pad", {"y"}}}));
  // The refused binding must not displace the one set just before it. The K key working after the
  // restart shows that it did not.
  EXPECT_FALSE(settings->SetBinding("buttons", "Jump", {{"keys", {"Nope"}}})) << "refused, nothing changes";
  EXPECT_FLOAT_EQ(AudioManager::instance()->sfxVolume, 1.0f);

  restart();
  EXPECT_FLOAT_EQ(AudioManager::instance()->musicVolume, 0.3f);
  key(SDL_SCANCODE_K, true);
  step();
  EXPECT_TRUE(input->getButtonDown("Jump")) << "K jumps after the restart";
  // K has to be released before Space is tried, otherwise Jump would still be held by K and the
  // check on Space would prove nothing.
  key(SDL_SCANCODE_K, false);
  key(SDL_SCANCODE_SPACE, true);
  step(2);
  EXPECT_FALSE(input->getButton("Jump")) << "Space no longer does";
  EXPECT_TRUE(SettingsController::instance()->problems().empty());
}

}  // namespace
