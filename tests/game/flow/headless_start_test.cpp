// The game as the executable runs it: from the title, New Game and the first slot start a new
// game and the run ends on the first floor, in game, as the report shows.

#include <gtest/gtest.h>

#include <fstream>

#include "app/game_app.h"
#include "app/options.h"
#include "support/world_fixture.h"

namespace {

TEST(HeadlessStartTest, NewGameOnTheTitleEndsOnFloor1InGame) {
  for (std::string platform : {"", "android"}) {
    SCOPED_TRACE(platform.empty() ? "this desktop" : platform);
    auto folder = std::filesystem::temp_directory_path() / ("emberkeep-headless-" + std::to_string(::getpid()));
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    std::vector<std::string> args = {"--headless", "--scene", "MainScreen", "--input",
                                     (ektest::sourceDir() / "tests/data/new_game_from_title.json").string(), "--frames", "600",
                                     "--save-dir", (folder / "save").string(), "--report", (folder / "r.json").string(),
                                     "--data", (ektest::sourceDir() / "data").string()};
    if (!platform.empty()) args.insert(args.end(), {"--platform", platform});
    ASSERT_EQ(runGame(parseOptions(args)), 0);

    std::ifstream in(folder / "r.json");
    nlohmann::json report = nlohmann::json::parse(in);
    EXPECT_EQ(report["scene"], "Floor1");
    std::string state, playsAs;
    nlohmann::json heroAt;
    bool touchControls = false;
    for (const auto& object : report["objects"]) {
      if (object.contains("gameManager")) {
        state = object["gameManager"]["gameState"];
        playsAs = object["gameManager"]["platformId"];
      }
      if (object.contains("flags") && object["name"] == "Hero") heroAt = object["position"];
      touchControls = touchControls || object["name"] == "Joysticks";
    }
    EXPECT_EQ(state, "InGame");
    // Standing on the floor at the arrival portal (the body rests within a hair of it).
    ASSERT_TRUE(heroAt.is_array()) << "no hero in the report";
    // Floor1's arrival portal stands at x = 0 with the hero appearing 1.5 to its right, on
    // the ground (its top at y = 0, the hero's centre 0.9 above its feet).
    EXPECT_NEAR(heroAt[0].get<float>(), 1.5, 0.01f) << "at Floor1's arrival portal";
    EXPECT_NEAR(heroAt[1].get<float>(), 0.9, 0.05f) << "standing at Floor1's arrival portal";
    EXPECT_EQ(playsAs, platform.empty() ? "PC" : "Android");
    EXPECT_EQ(touchControls, !platform.empty()) << "touch controls on the floor only when playing as Android";
    EXPECT_TRUE(std::filesystem::exists(folder / "save" / "Slot0")) << "a new game in the first slot";
    std::filesystem::remove_all(folder);
  }
}

TEST(HeadlessStartTest, UnknownPlatformIsRefused) {
  EXPECT_THROW(parseOptions({"--platform", "toaster"}), std::invalid_argument);
  EXPECT_EQ(parseOptions({"--platform", "Android"}).platform, "Android");
}

}  // namespace
