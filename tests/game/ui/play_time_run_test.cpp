// The play time as the executable keeps it: a run from the title through Floor1 into Floor2 leaves
// in the slot the time counted before Floor2's load started, which the save tool shows, while the
// HUD goes on counting from there; continuing the game in a later session counts on from the
// saved time.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "app/game_app.h"
#include "game/flow/game_manager.h"
#include "game/ui/hud.h"
#include "support/bytes.h"
#include "support/world_fixture.h"

namespace {

namespace fs = std::filesystem;

TEST(PlayTimeRunTest, TitleToFloor2SavesTheTimeCountedBeforeTheLastLoadStarted) {
  ek::Log::global().setEchoLevel(ek::LogLevel::Error);
  fs::path dir = fs::temp_directory_path() / ("emberkeep-playtime-" + std::to_string(::getpid()));
  fs::remove_all(dir);
  AppOptions options;
  options.dataDir = ektest::sourceDir() / "data";
  options.saveDir = dir / "save";
  options.headless = true;
  options.inputFile = ektest::sourceDir() / "tests" / "data" / "hud" / "title_to_floor2.json";

  float countedOnFloor1 = -1, finalCount = 0;
  {
    std::unique_ptr<ek::World> world = makeGameWorld(options);
    world->loadSceneNow(world->project().titleScene);
    float frameTime = world->project().headlessFrameTime;
    bool hudOnFirstFloorFrame = false;
    for (int frame = 0; frame < 60 * 21; ++frame) {
      world->runFrame(frameTime);
      GameManager* game = GameManager::instance();
      const std::string& scene = world->activeScene().name();
      if (scene == "Floor1" && !hudOnFirstFloorFrame) hudOnFirstFloorFrame = HUD::existing() != nullptr;
      // The exit portal stops the game; the counter stands still from there to the save.
      if (scene == "Floor1" && countedOnFloor1 < 0 && game && game->gameState == GameState::Loading)
        countedOnFloor1 = HUD::existing()->timePlaying;
    }
    ASSERT_EQ(world->activeScene().name(), "Floor2");
    EXPECT_TRUE(hudOnFirstFloorFrame) << "the HUD is there from the first frame on Floor1";
    finalCount = HUD::existing()->timePlaying;
  }
  ASSERT_GT(countedOnFloor1, 3) << "a walk through Floor1 takes a few seconds";
  EXPECT_GT(finalCount, countedOnFloor1 + 1) << "counting on in Floor2 from the time it had";

  std::string tool = (fs::path(EK_BINARY_DIR) / "emberkeep-save").string();
  std::string command =
      "'" + tool + "' --save-dir '" + options.saveDir.string() + "' slots > '" + (dir / "out.txt").string() + "'";
  ASSERT_EQ(std::system(command.c_str()), 0);
  std::string out = ektest::readText(dir / "out.txt");
  const std::string label = ", play time ";
  std::size_t slot = out.find("Slot0: scene "), at = out.find(label, slot);
  ASSERT_TRUE(slot != std::string::npos && at != std::string::npos) << out;
  EXPECT_NEAR(std::stof(out.substr(at + label.size())), countedOnFloor1, 0.01) << out;

  // The next session continues that game: its counter starts from the saved time, not from 0,
  // so the next save cannot make the game younger.
  options.inputFile = ektest::sourceDir() / "tests" / "data" / "continue_from_title.json";
  {
    std::unique_ptr<ek::World> world = makeGameWorld(options);
    world->loadSceneNow(world->project().titleScene);
    float frameTime = world->project().headlessFrameTime;
    float inGame = 0;
    for (int frame = 0; frame < 60 * 6; ++frame) {
      world->runFrame(frameTime);
      GameManager* game = GameManager::instance();
      if (world->activeScene().name() == "Floor1" && game && game->InGameState()) inGame += frameTime;
    }
    ASSERT_EQ(world->activeScene().name(), "Floor1");
    ASSERT_GT(inGame, 1);
    EXPECT_NEAR(HUD::existing()->timePlaying, countedOnFloor1 + inGame, 2 * frameTime);
  }
  fs::remove_all(dir);
}

}  // namespace
