// The executable's --screenshot: a headless run of the sandbox writes a PNG that shows the
// scene (several colours), not a blank picture.

#include <gtest/gtest.h>

#include <set>

#include "app/game_app.h"
#include "app/options.h"
#include "support/picture.h"
#include "support/world_fixture.h"

namespace {

// Runs the game in process on the Sandbox scene and judges the screenshot option by its results.
// One run must return 0 and leave a picture with at least four sampled colours; the other must
// return 1 because its picture cannot be written. Both tests work in a temporary folder named
// after the process id and remove it at their end.
TEST(ScreenshotOptionTest, AHeadlessRunWritesANonBlankPng) {
  ek::Log::global().setEchoLevel(ek::LogLevel::Error);
  std::filesystem::path dir = std::filesystem::temp_directory_path() / ("emberkeep-shot-" + std::to_string(::getpid()));
  std::filesystem::create_directories(dir);
  std::filesystem::path file = dir / "out.png";
  AppOptions options = parseOptions({"--headless", "--frames", "60", "--scene", "Sandbox", "--screenshot", file.string(),
                                     "--data", (ektest::sourceDir() / "data").string(), "--save-dir", (dir / "save").string()});
  ASSERT_EQ(runGame(options), 0);

  ektest::Picture shot(file);
  ASSERT_TRUE(shot.ok());
  // Sampling every eighth pixel both ways is enough, since a blank picture would leave a single
  // entry in the set.
  std::set<std::tuple<int, int, int>> colours;
  for (int y = 0; y < shot.height(); y += 8)
    for (int x = 0; x < shot.width(); x += 8) colours.insert({shot.at(x, y).r, shot.at(x, y).g, shot.at(x, y).b});
  EXPECT_GE(colours.size(), 4u);
  std::filesystem::remove_all(dir);
}

TEST(ScreenshotOptionTest, AnUnwritableScreenshotFailsTheRun) {
  ek::Log::global().setEchoLevel(ek::LogLevel::Error);
  // The "missing" folder is not created here, so the PNG has nowhere to go.
  std::filesystem::path dir = std::filesystem::temp_directory_path() / ("emberkeep-shot-bad-" + std::to_string(::getpid()));
  AppOptions options = parseOptions({"--headless", "--frames", "2", "--scene", "Sandbox", "--screenshot",
                                     (dir / "missing" / "out.png").string(), "--save-dir", (dir / "save").string()});
  EXPECT_EQ(runGame(options), 1);
  std::filesystem::remove_all(dir);
}

}  // namespace
