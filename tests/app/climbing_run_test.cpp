// Scripted climbs as the executable runs them: the climbing floor from bottom to top through
// its ladder, wall-jump shaft, ledge, rope and chain; along its ground past the lever-driven
// gate into the mechanism gallery; and Floor4's ladder and shaft up to the exit portal, which
// takes the hero to Floor5.

#include <gtest/gtest.h>

#include <fstream>

#include "app/game_app.h"
#include "app/options.h"
#include "support/headless_run.h"
#include "support/world_fixture.h"

namespace {

struct ScriptedRun {
  std::string scene;
  nlohmann::json hero;
};

ScriptedRun runScript(const std::string& scene, const std::string& script, int frames) {
  auto folder = std::filesystem::temp_directory_path() / ("emberkeep-climb-" + std::to_string(::getpid()));
  std::filesystem::remove_all(folder);
  std::filesystem::create_directories(folder);
  std::vector<std::string> args = {"--headless", "--scene", scene, "--input",
                                   (ektest::sourceDir() / "tests/data/climb" / script).string(), "--frames",
                                   std::to_string(frames), "--save-dir", (folder / "save").string(), "--report",
                                   (folder / "r.json").string(), "--data", (ektest::sourceDir() / "data").string()};
  EXPECT_EQ(runGame(parseOptions(args)), 0);
  std::ifstream in(folder / "r.json");
  nlohmann::json report = nlohmann::json::parse(in);
  ScriptedRun run{report["scene"], {}};
  for (const auto& object : report["objects"])
    if (object.contains("flags") && object["name"] == "Hero") run.hero = object;
  std::filesystem::remove_all(folder);
  return run;
}

TEST(ClimbingRunTest, AScriptedHeroClimbsTheClimbingFloorToItsSummit) {
  ek::Log::global().setEchoLevel(ek::LogLevel::Error);
  ScriptedRun run = runScript("ClimbFloor", "climb_floor.json", 660);
  EXPECT_EQ(run.scene, "ClimbFloor");
  ASSERT_TRUE(run.hero.is_object()) << "no hero in the report";
  // The summit is a one-way floor from x = 30 to 38 with its top at y = 24.5.
  float x = run.hero["position"][0], y = run.hero["position"][1];
  EXPECT_GT(x, 30);
  EXPECT_LT(x, 38);
  EXPECT_NEAR(y, 25.4f, 0.05f) << "standing on the summit";
  EXPECT_TRUE(run.hero["flags"]["playerIsOnGround"]);
  EXPECT_FALSE(run.hero["flags"]["playerIsClimbing"]);
}

TEST(ClimbingRunTest, OnFloor4TheLadderAndTheWallJumpShaftLeadToTheExitPortal) {
  ek::Log::global().setEchoLevel(ek::LogLevel::Error);
  ScriptedRun run = runScript("Floor4", "floor4_ladder_and_shaft.json", 720);
  EXPECT_EQ(run.scene, "Floor5");
  ASSERT_TRUE(run.hero.is_object());
  EXPECT_NEAR(run.hero["position"][0].get<float>(), 1.5f, 0.05f) << "at Floor5's arrival portal";
}

// Along the ground: a sword hit on the lever hides the gate, a jump clears the running saw,
// the spear trap's pad fires the spear and drops the lamp, the chain lift carries the hero up
// to the landing and three air slashes bring the chandelier down.
TEST(ClimbingRunTest, TheLeverOpensTheWayToTheGalleryWhereTheLiftAndTheChandelierWork) {
  nlohmann::json report = ektest::runHeadless("ClimbFloor", "climb/climb_floor_gallery.json", 1050);
  auto one = [&](const std::string& name) {
    std::vector<nlohmann::json> found = ektest::reportObjects(report, name);
    return found.empty() ? nlohmann::json() : found.front();
  };
  EXPECT_TRUE(one("Lever")["lever"]["leftPosition"]) << "pulled once";
  EXPECT_EQ(one("Gate")["gate"]["state"], "Hide");
  EXPECT_TRUE(one("Spear")["moveTrap"]["returnToOriginalPosition"]) << "fired and turned back";
  EXPECT_LT(one("FallingLight")["position"][1].get<float>(), 1) << "the lamp fell to the floor";
  EXPECT_TRUE(one("Chandelier").is_null()) << "brought down";
  nlohmann::json hero;
  for (const auto& o : ektest::reportObjects(report, "Hero"))
    if (o.contains("counters")) hero = o;
  ASSERT_TRUE(hero.is_object());
  EXPECT_NEAR(hero["position"][0].get<float>(), 54.7f, 0.5f);
  EXPECT_NEAR(hero["position"][1].get<float>(), 7.1f, 0.1f) << "standing on the lift's landing";
  EXPECT_GT(hero["counters"]["health"].get<float>(), 0);
}

}  // namespace
