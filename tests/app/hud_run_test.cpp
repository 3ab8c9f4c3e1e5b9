// The HUD in the running game: on every kind of floor it is drawn from the first frame with the
// hero's counters, when the hero gets hurt the health bar shrinks to what is left, a new game
// shows the level's name fading in and out, and on the phone build it stays clear of the
// advertising banner.

#include <gtest/gtest.h>

#include "engine/input/input.h"
#include "engine/input/scripted_input.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "game/flow/game_manager.h"
#include "game/player/player_controller.h"
#include "game/services/advertising.h"
#include "game/ui/hud.h"
#include "support/game_run.h"
#include "support/hud_probe.h"

namespace {

using ektest::measuredShare;
using ektest::Picture;
using ektest::Rgb;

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

struct BannerCase {
  const char* platform;
  bool bannerShown;
};

class HudBannerTest : public ::testing::TestWithParam<BannerCase> {};

// The phone build's advertising banner covers the top of the screen; the HUD steps down below it.
TEST_P(HudBannerTest, TheBarsStayInSightBelowTheAdvertisingBanner) {
  const BannerCase& c = GetParam();
  ektest::GameRun run(c.platform);
  run.start("Floor1");
  run.frames(3);
  HUD* hud = HUD::existing();
  ASSERT_NE(hud, nullptr);
  Picture shot(run.screenshot(std::string("hud-banner-") + c.platform));
  ASSERT_TRUE(shot.ok());

  float barTop = hud->healthBar->barContainer->getComponent<ek::Image>()->screenRect().y;
  Advertising* ads = Advertising::instance();
  ASSERT_NE(ads, nullptr);
  ek::GameObject* banner = ads->bannerPlaceholder.get();
  bool bannerDrawn = banner && banner->activeInHierarchy();
  EXPECT_EQ(bannerDrawn, c.bannerShown);
  if (bannerDrawn) {
    auto* strip = banner->getComponentInChildren<ek::Image>();
    ASSERT_NE(strip, nullptr);
    ek::ScreenRect r = strip->screenRect();
    EXPECT_GE(barTop, r.y + r.h) << "the health bar starts below the banner";
  } else {
    EXPECT_LT(barTop, 20) << "without a banner the HUD keeps to the top";
  }
  EXPECT_NEAR(measuredShare(shot, *hud->healthBar), 1, 0.02) << "the full health bar is seen";
  EXPECT_NEAR(measuredShare(shot, *hud->spBar), 1, 0.02);
}

INSTANTIATE_TEST_SUITE_P(Platforms, HudBannerTest,
                         ::testing::Values(BannerCase{"pc", false}, BannerCase{"android", true}),
                         [](const auto& info) { return std::string(info.param.platform); });

// A new game from the title: Floor1's level name fades in on the HUD once play starts, stays and
// fades out again three seconds later.
TEST(HudRunTest, ANewGameShowsTheLevelsNameWhichFadesInAndOutAgain) {
  ektest::GameRun run;
  run.world->system<ek::Input>()->addSource(std::make_unique<ek::ScriptedInput>(
      ek::ScriptedInput::fromFile(ektest::sourceDir() / "tests" / "data" / "new_game_from_title.json")));
  run.start("MainScreen");
  HUD* hud = nullptr;
  ek::CanvasGroup* title = nullptr;
  double until = run.world->clock().time() + 15;
  while (run.world->clock().time() < until && !(title && title->alpha >= 1)) {
    run.frames();
    if (!hud && (hud = HUD::existing())) title = hud->levelText->gameObject().getComponent<ek::CanvasGroup>();
  }
  ASSERT_TRUE(hud && title);
  ASSERT_EQ(run.world->activeScene().name(), "Floor1");
  ASSERT_GE(title->alpha, 1) << "the level's name never showed";
  EXPECT_FALSE(hud->levelText->text.empty());
  Picture shown(run.screenshot("hud-level-title"));

  run.seconds(2);  // three seconds after the fade-in began, the fade-out begins
  EXPECT_GE(title->alpha, 1) << "it stays for three seconds";
  run.seconds(2);
  EXPECT_EQ(title->alpha, 0) << "and fades out";
  Picture gone(run.screenshot("hud-level-title-gone"));

  // The name's warm letters are on the first picture and not on the second.
  ASSERT_TRUE(shown.ok() && gone.ok());
  auto warm = [](Rgb c) { return c.r > 110 && c.r - c.b > 50; };
  ek::ScreenRect r = hud->levelText->screenRect();
  int letters = 0;
  for (int y = int(r.y); y < int(r.y + r.h); ++y)
    for (int x = int(r.x); x < int(r.x + r.w); ++x) letters += warm(shown.at(x, y)) && !warm(gone.at(x, y)) ? 1 : 0;
  EXPECT_GT(letters, 100) << "the name is drawn";
}

}  // namespace
