// The HUD in the running game: on every kind of floor it is drawn from the first frame with the
// hero's counters, and when the hero gets hurt the health bar shrinks to what is left.

#include <gtest/gtest.h>

#include "game/flow/game_manager.h"
#include "game/player/player_controller.h"
#include "game/ui/hud.h"
#include "support/game_run.h"
#include "support/hud_probe.h"

namespace {

using ektest::measuredShare;
using ektest::Picture;

class HudOnFloorTest : public ::testing::TestWithParam<const char*> {};

TEST_P(HudOnFloorTest, TheHudIsDrawnFromTheFirstFrameWithTheHerosCounters) {
  ektest::GameRun run;
  run.start(GetParam());
  run.frames(1);
  HUD* hud = HUD::existing();
  ASSERT_NE(hud, nullptr) << "no HUD on the first frame";
  PlayerController* hero = PlayerController::instance();
  ASSERT_NE(hero, nullptr);
  Picture shot(run.screenshot(std::string("hud-first-frame-") + GetParam()));
  ASSERT_TRUE(shot.ok());

  EXPECT_NEAR(measuredShare(shot, *hud->healthBar), 1, 0.02) << "full health";
  EXPECT_NEAR(measuredShare(shot, *hud->spBar), 1, 0.02) << "full SP";
  EXPECT_NEAR(measuredShare(shot, *hud->mpBar), 0, 0.02) << "no power-up held";
  EXPECT_EQ(hud->heartsNumberText->text, "x" + std::to_string(hero->heartsNumber));
  EXPECT_EQ(hud->soulsNumberText->text, std::to_string(hero->soulsNumber));
  EXPECT_EQ(hud->heroLevelText->text, "lvl. " + std::to_string(hero->heroLevel));
}

// Hand-made floors, generated floors of each background range, and the training floor.
INSTANTIATE_TEST_SUITE_P(Floors, HudOnFloorTest,
                         ::testing::Values("Floor1", "Floor2", "Floor3", "Floor4", "Floor5", "Floor6", "Floor120",
                                           "Floor243", "TrainingFloor"),
                         [](const auto& info) { return std::string(info.param); });

TEST(HudRunTest, WalkingIntoTheSpikesShrinksTheHealthBarToWhatIsLeft) {
  ektest::GameRun run;
  run.start("Floor1");
  run.frames(1);
  PlayerController* hero = PlayerController::instance();
  ASSERT_NE(hero, nullptr);
  float full = static_cast<float>(hero->initialHealth);
  run.axis("Horizontal", 1);
  for (int frame = 0; frame < 600 && hero->health >= full; ++frame) run.frames();
  run.axis("Horizontal", 0);
  ASSERT_LT(hero->health, full) << "the spikes on Floor1 did not hurt the hero";
  run.frames(2);
  float left = hero->health / full;
  ASSERT_GT(left, 0.05f);

  HUD* hud = HUD::existing();
  Picture shot(run.screenshot("hud-hurt-Floor1"));
  ASSERT_TRUE(shot.ok());
  EXPECT_NEAR(measuredShare(shot, *hud->healthBar), left, 0.02);
  EXPECT_FLOAT_EQ(hud->health, hero->health);
}

}  // namespace
