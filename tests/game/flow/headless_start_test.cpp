// The game as the executable runs it: from the title, a press of Jump starts a new game and
// the run ends on the first floor, in game, as the report shows.

#include <gtest/gtest.h>

#include <fstream>

#include "app/game_app.h"
#include "app/options.h"
#include "support/world_fixture.h"

namespace {

TEST(HeadlessStartTest, PressingJumpOnTheTitleEndsOnFloor1InGame) {
  auto folder = std::filesystem::temp_directory_path() / ("emberkeep-headless-" + std::to_string(::getpid()));
  std::filesystem::remove_all(folder);
  std::filesystem::create_directories(folder);
  AppOptions options = parseOptions({"--headless", "--scene", "MainScreen", "--input",
                                     (ektest::sourceDir() / "tests/data/press_jump.json").string(), "--frames", "400",
                                     "--save-dir", (folder / "save").string(), "--report", (folder / "r.json").string(),
                                     "--data", (ektest::sourceDir() / "data").string()});
  ASSERT_EQ(runGame(options), 0);

  std::ifstream in(folder / "r.json");
  nlohmann::json report = nlohmann::json::parse(in);
  EXPECT_EQ(report["scene"], "Floor1");
  std::string state, heroAt;
  for (const auto& object : report["objects"]) {
    if (object.contains("gameManager")) state = object["gameManager"]["gameState"];
    if (object.contains("hero")) heroAt = object["position"].dump();
  }
  EXPECT_EQ(state, "InGame");
  EXPECT_EQ(heroAt, "[-5.0,0.0,0.0]") << "at Floor1's arrival portal";
  std::filesystem::remove_all(folder);
}

TEST(HeadlessStartTest, UnknownPlatformIsRefused) {
  EXPECT_THROW(parseOptions({"--platform", "toaster"}), std::invalid_argument);
  EXPECT_EQ(parseOptions({"--platform", "Android"}).platform, "Android");
}

}  // namespace
