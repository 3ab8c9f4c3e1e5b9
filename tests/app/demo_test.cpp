// The headless demo that ./play falls back to without a display: a scripted player starts a
// game at the title and walks through the first floor's exit portal.

#include <gtest/gtest.h>

#include <fstream>

#include "app/game_app.h"
#include "app/options.h"
#include "support/world_fixture.h"

namespace {

TEST(DemoTest, WalksFromTheTitleToTheSecondFloorAndExitsCleanly) {
  ek::Log::global().setEchoLevel(ek::LogLevel::Error);
  std::filesystem::path dir = std::filesystem::temp_directory_path() / ("emberkeep-demo-" + std::to_string(::getpid()));
  std::filesystem::create_directories(dir);
  std::filesystem::path report = dir / "report.json";
  AppOptions options = parseOptions({"--demo", "--data", (ektest::sourceDir() / "data").string(), "--save-dir",
                                     (dir / "save").string(), "--report", report.string()});
  ASSERT_EQ(runGame(options), 0);

  nlohmann::json r = nlohmann::json::parse(std::ifstream(report));
  EXPECT_EQ(r["scene"], "Floor2");
  bool heroFound = false;
  for (const auto& o : r["objects"]) heroFound = heroFound || o["tag"] == "Player";
  EXPECT_TRUE(heroFound);
  std::filesystem::remove_all(dir);
}

}  // namespace
