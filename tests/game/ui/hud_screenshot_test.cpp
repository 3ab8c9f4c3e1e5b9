// The HUD as drawn: headless screenshots of three states of the hero, with the bars' fills measured
// in pixels against the values shown, the held power-up's icon and the texts.

#include <gtest/gtest.h>

#include "engine/render/render_system.h"
#include "engine/ui/image.h"
#include "game/flow/game_manager.h"
#include "game/ui/hud.h"
#include "support/hud_probe.h"
#include "support/picture.h"
#include "support/world_fixture.h"

namespace {

using ektest::Picture;
using ektest::Rgb;
using ektest::measuredShare;

// Draws the HUD headlessly for three hero states and checks the pixels instead of the objects'
// fields. Each state holds the values fed to the HUD and the bar shares expected from them. A test
// sets the values, steps once, saves a screenshot and reads it back, then compares parts of the
// picture found through the widgets' own screen rectangles. The plain camera background is the
// reference colour for telling drawn from empty.
struct HudState {
  const char* name;
  float maxHealth, health, maxSp, sp, maxMp;
  int powerUp;
  float charges;
  int hearts, level;
  // What the bars should show, as parts of a full fill.
  float healthShare, spShare, mpShare;
};

// WithParamInterface adds the parameter to a fixture that is already a gtest Test; TestWithParam
// would bring in a second Test base.
class HudScreenshotTest : public ektest::WorldFixture, public ::testing::WithParamInterface<HudState> {
 protected:
  HudScreenshotTest() {
    loadScene("HudFloor", {{"objects",
                            {{{"name", "GameManager"}, {"template", "Game/GameManager"}},
                             {{"name", "Main Camera"},
                              {"tag", "MainCamera"},
                              {"components", {{{"type", "Camera"}, {"backgroundColor", {0, 0, 0.5}}}}}}}}});
    hud = HUD::instance();
  }
  // A failed save is recorded without stopping here, so the caller has to check ok() before it
  // measures anything.
  Picture shoot(const std::string& name) {
    std::filesystem::create_directories(saveDir());
    std::filesystem::path file = saveDir() / ("hud-" + name + ".png");
    EXPECT_TRUE(world->system<ek::RenderSystem>()->saveScreenshot(file));
    ektest::keepForLooking(file);
    return Picture(file);
  }
  HUD* hud = nullptr;
};

TEST_P(HudScreenshotTest, BarsShowTheirValuesAndTheIconAndTextsAreDrawn) {
  const HudState& s = GetParam();
  // Maxima go in before the current values, because a bar's fill is a value's share of its
  // maximum.
  hud->UpdateInitialHealth(s.maxHealth);
  hud->UpdateInitialSpPoints(s.maxSp);
  hud->UpdateInitialMpPoints(s.maxMp);
  hud->UpdateHealth(s.health);
  hud->UpdateSpPoints(s.sp);
  hud->UpdatePowerUpId(s.powerUp);
  hud->UpdatePowerUpAmount(s.charges);
  hud->UpdateHeartsNumber(s.hearts);
  hud->UpdateHeroLevel(s.level);
  step();
  Picture shot = shoot(s.name);
  ASSERT_TRUE(shot.ok());

  EXPECT_NEAR(measuredShare(shot, *hud->healthBar), s.healthShare, 0.02);
  EXPECT_NEAR(measuredShare(shot, *hud->spBar), s.spShare, 0.02);
  EXPECT_NEAR(measuredShare(shot, *hud->mpBar), s.mpShare, 0.02);

  // The camera's blue of 0.5 as a byte: 0.5 * 255 = 127.5, rounded to 128. Both must change
  // together.
  const Rgb background{0, 0, 128};
  for (const ek::Handle<ek::Text>* text : {&hud->heartsNumberText, &hud->heroLevelText, &hud->soulsNumberText}) {
    ek::ScreenRect r = (*text)->screenRect();
    EXPECT_GT(shot.countNot(background, int(r.x), int(r.y), int(r.w), int(r.h)), 10) << (*text)->text;
  }
  // The icons share one place; only the held power-up's is drawn there.
  ek::ScreenRect frame = hud->powerUpsImages[4]->screenRect();
  if (s.powerUp > 0) {
    ek::Image* picture =
        hud->powerUpsImages[s.powerUp]->gameObject().transform().child(0)->gameObject().getComponent<ek::Image>();
    ek::ScreenRect r = picture->screenRect();
    // A point one pixel inside the frame's corner gives the frame's colour. The picture is counted
    // against that colour, since against the background the frame alone would pass.
    Rgb behind = shot.at(int(frame.x) + 1, int(frame.y) + 1);
    EXPECT_NE(behind, background) << "the icon's frame";
    EXPECT_GT(shot.countNot(behind, int(r.x), int(r.y), int(r.w), int(r.h)), 20) << "the held power-up's picture";
  } else {
    EXPECT_EQ(shot.countNot(background, int(frame.x), int(frame.y), int(frame.w), int(frame.h)), 0) << "no icon";
  }
}

// A charge is worth 10 points on the third bar: 7 charges of 70 fill it, and 2 of 100 give 0.2.
// For health, 60 of 150 gives 0.4. The state's name also ends up in the test's name and the
// screenshot's file name, so it must be unique and alphanumeric.
INSTANTIATE_TEST_SUITE_P(States, HudScreenshotTest,
                         ::testing::Values(HudState{"Fresh", 100, 100, 100, 100, 100, -1, 0, 3, 1, 1, 1, 0},
                                           HudState{"Hurt", 100, 25, 100, 40, 70, 4, 7, 1, 2, 0.25f, 0.4f, 1},
                                           HudState{"Drained", 150, 60, 120, 0, 100, 10, 2, 0, 7, 0.4f, 0, 0.2f}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
