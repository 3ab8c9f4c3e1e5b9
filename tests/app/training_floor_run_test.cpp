// Fights, hazards, death and restart as the executable runs them on the training floor, read
// back from the --report file.

#include <gtest/gtest.h>

#include <fstream>

#include "app/game_app.h"
#include "app/options.h"
#include "support/headless_run.h"
#include "support/world_fixture.h"

namespace {

using nlohmann::json;

/// Runs `script` (under tests/data/combat) on TrainingFloor and returns the report.
json runScript(const std::string& script, int frames) {
  ek::Log::global().setEchoLevel(ek::LogLevel::Error);
  auto folder = std::filesystem::temp_directory_path() / ("emberkeep-training-" + std::to_string(::getpid()));
  std::filesystem::remove_all(folder);
  std::filesystem::create_directories(folder);
  std::vector<std::string> args = {"--headless", "--scene", "TrainingFloor", "--input",
                                   (ektest::sourceDir() / "tests/data/combat" / script).string(), "--frames",
                                   std::to_string(frames), "--save-dir", (folder / "save").string(), "--report",
                                   (folder / "r.json").string(), "--data", (ektest::sourceDir() / "data").string()};
  EXPECT_EQ(runGame(parseOptions(args)), 0);
  std::ifstream in(folder / "r.json");
  json report = json::parse(in);
  std::filesystem::remove_all(folder);
  return report;
}

// Three presses timed inside the combo windows, next to the dummy: each hit enters the open
// sword zone once.
TEST(TrainingFloorRunTest, AScriptedComboTakesTheDummysHealthDownByItsHits) {
  json report = runScript("combo.json", 112);
  json dummy = ektest::reportObject(report, "TargetDummy");
  ASSERT_TRUE(dummy.is_object());
  int hits = dummy["combatTarget"]["hits"];
  EXPECT_EQ(hits, 3);
  EXPECT_FLOAT_EQ(dummy["combatTarget"]["health"].get<float>(), 100.0f - 10.0f * static_cast<float>(hits));
  json hero = ektest::reportObject(report, "Hero");
  EXPECT_EQ(hero["locomotion"]["currentAnimation"], "Attack3");
  EXPECT_LT(hero["counters"]["spPoints"].get<float>(), hero["counters"]["initialSpPoints"].get<float>())
      << "the combo paid SP";
}

// Over the spikes and the crate, then up under the dash target: Attack in the air lunges at
// it and the finishing slash strikes the dummy hanging beside it.
TEST(TrainingFloorRunTest, ADashAttackAtTheTargetInTheAirStrikesTheDummyBesideIt) {
  json report = runScript("dash_attack.json", 230);
  json dummy = ektest::reportObject(report, "AirDummy");
  ASSERT_TRUE(dummy.is_object());
  EXPECT_EQ(dummy["combatTarget"]["hits"], 1);
  json hero = ektest::reportObject(report, "Hero");
  EXPECT_FALSE(hero["flags"]["playerIsDoingDashingAttack"]) << "the lunge is over";
  EXPECT_GT(hero["position"][1].get<float>(), 3) << "still up from the hop";
  EXPECT_EQ(hero["counters"]["health"], hero["counters"]["initialHealth"]) << "nothing hurt the hero";
}

TEST(TrainingFloorRunTest, WalkingIntoTheSpikesCostsHealthAndThrowsTheHeroBack) {
  json report = runScript("spikes.json", 130);
  json hero = ektest::reportObject(report, "Hero");
  ASSERT_TRUE(hero.is_object());
  EXPECT_FLOAT_EQ(hero["counters"]["health"].get<float>(), hero["counters"]["initialHealth"].get<float>() - 20);
  EXPECT_LT(hero["position"][0].get<float>(), 7.0f) << "thrown back from the spikes' edge at x = 8";
  EXPECT_FALSE(hero["flags"]["playerIsDead"]);
}

// Walking left into the pit: its kill zone ends the game; Jump on the game-over screen
// restarts at the saved floor's arrival portal (a new game saves no checkpoint).
TEST(TrainingFloorRunTest, ThePitEndsTheGameAndJumpRestartsWithFullHealth) {
  json over = runScript("pit_and_restart.json", 250);
  EXPECT_EQ(ektest::reportObject(over, "GameManager")["gameManager"]["gameState"], "GameOver");
  EXPECT_TRUE(ektest::reportObject(over, "GameOverScreen")["gameOverScreen"]["active"]);
  EXPECT_TRUE(ektest::reportObject(over, "Hero")["flags"]["playerIsDead"]);
  EXPECT_TRUE(ektest::reportObject(over, "PlayerDeadBody").is_object()) << "the remains lie in the pit";

  json back = runScript("pit_and_restart.json", 900);
  EXPECT_EQ(back["scene"], "Floor1");
  EXPECT_EQ(ektest::reportObject(back, "GameManager")["gameManager"]["gameState"], "InGame");
  EXPECT_TRUE(ektest::reportObject(back, "GameOverScreen").is_null()) << "the screen goes once the restart has begun";
  json hero = ektest::reportObject(back, "Hero");
  EXPECT_FALSE(hero["flags"]["playerIsDead"]);
  EXPECT_TRUE(hero["flags"]["isControlable"]);
  EXPECT_EQ(hero["counters"]["health"], hero["counters"]["initialHealth"]);
  EXPECT_EQ(hero["counters"]["heartsNumber"], 3);
  EXPECT_NEAR(hero["position"][0].get<float>(), 1.5f, 0.05f) << "at Floor1's arrival portal";
}

}  // namespace
