// The HUD from its template: bar geometry, the power-up icon, the counters' texts, the floor
// title's fade and the play-time counter's save and read-back rules.

#include "game/ui/hud.h"

#include <gtest/gtest.h>

#include "engine/ui/canvas.h"
#include "game/flow/game_manager.h"
#include "game/persistence/save_system.h"
#include "support/world_fixture.h"

namespace {

class HudTest : public ektest::WorldFixture {
 protected:
  HudTest() {
    loadScene("HudFloor", {{"objects", {{{"name", "GameManager"}, {"template", "Game/GameManager"}}}}});
    GameManager::instance()->gameState = GameState::InGame;
    hud = HUD::instance();
  }
  static float scaleX(const ek::Handle<ek::GameObject>& object) { return object->transform().localScale().x; }
  int shownIcons() const {
    int n = 0;
    for (const auto& icon : hud->powerUpsImages) n += icon && icon->gameObject().activeSelf() ? 1 : 0;
    return n;
  }
  HUD* hud = nullptr;
};

TEST_F(HudTest, TheTemplateHasEveryPartAndAnIconForEveryPowerUp) {
  ASSERT_NE(hud, nullptr);
  EXPECT_TRUE(hud->healthBar && hud->spBar && hud->mpBar);
  EXPECT_TRUE(hud->levelText && hud->heroLevelText && hud->soulsNumberText && hud->heartsNumberText);
  ASSERT_EQ(hud->powerUpsImages.size(), 21u) << "indexed by the power-up ids 1 to 20";
  for (std::size_t id = 1; id < hud->powerUpsImages.size(); ++id) EXPECT_TRUE(hud->powerUpsImages[id]) << id;
  EXPECT_EQ(shownIcons(), 0);
  EXPECT_EQ(HUD::instance(), hud) << "one HUD";
}

TEST_F(HudTest, ThreePowerUpChargesFillThirtySeventiethsOfTheMpBarAndNoChargesHideTheIcon) {
  StatusBarUI& mp = *hud->mpBar;
  float full = mp.initialBarScale;
  ASSERT_GT(full, 0);
  hud->UpdateInitialMpPoints(70);
  hud->UpdatePowerUpId(4);
  hud->UpdatePowerUpAmount(3);
  EXPECT_FLOAT_EQ(scaleX(mp.barImage), full * 30 / 70);
  EXPECT_TRUE(hud->powerUpsImages[4]->gameObject().activeSelf());
  EXPECT_EQ(shownIcons(), 1);

  hud->UpdatePowerUpId(9);
  EXPECT_EQ(shownIcons(), 1) << "a new power-up replaces the icon";
  EXPECT_TRUE(hud->powerUpsImages[9]->gameObject().activeSelf());

  hud->UpdatePowerUpAmount(0);
  EXPECT_FLOAT_EQ(scaleX(mp.barImage), 0);
  EXPECT_EQ(shownIcons(), 0);

  hud->UpdatePowerUpId(-1);  // none: no icon, nothing out of range
  hud->UpdatePowerUpId(99);
  EXPECT_EQ(shownIcons(), 0);
}

TEST_F(HudTest, GrowingBarsFollowTheMaximumUpToTheLargestFrameButTheFillDoesNot) {
  StatusBarUI& health = *hud->healthBar;
  float frame = health.initialBarContainerScale;
  hud->UpdateHealth(100);
  float fullFill = scaleX(health.barImage);

  hud->UpdateInitialHealth(110);
  EXPECT_FLOAT_EQ(scaleX(health.barContainer), frame) << "the template's bars keep their frames";

  hud->canIncreaseBars = true;
  struct Case {
    float max, frameScale;
  };
  for (Case c : {Case{100, frame}, Case{110, frame * 1.1f}, Case{2000, 12}}) {
    hud->UpdateInitialHealth(c.max);
    EXPECT_FLOAT_EQ(scaleX(health.barContainer), c.frameScale) << c.max;
  }
  hud->UpdateHealth(1000);
  EXPECT_FLOAT_EQ(scaleX(health.barImage), fullFill / 2) << "1000 of 2000, against the fill's own scale";
}

TEST_F(HudTest, CountersShowAsTheirTexts) {
  hud->UpdateHeartsNumber(3);
  hud->UpdateHeroLevel(2);
  hud->UpdateSoulsNumber(250);
  EXPECT_EQ(hud->heartsNumberText->text, "x3");
  EXPECT_EQ(hud->heroLevelText->text, "lvl. 2");
  EXPECT_EQ(hud->soulsNumberText->text, "250");
}

TEST_F(HudTest, TheFloorTitleFadesInAndOutAgainThreeSecondsLater) {
  auto* group = hud->levelText->gameObject().getComponent<ek::CanvasGroup>();
  ASSERT_NE(group, nullptr);
  EXPECT_FLOAT_EQ(group->alpha, 0);
  hud->ShowLevelText("The Cave");
  stepSeconds(1.5);
  EXPECT_EQ(hud->levelText->text, "The Cave");
  EXPECT_FLOAT_EQ(group->alpha, 1);
  stepSeconds(2.5);
  EXPECT_LT(group->alpha, 1) << "fading out after 3 s";
  stepSeconds(1.5);
  EXPECT_FLOAT_EQ(group->alpha, 0);
}

TEST_F(HudTest, PlayTimeCountsInGameIsSavedAtLoadStartAndReadOnceAfterTheFirstLoad) {
  SaveSystem* save = SaveSystem::instance();
  save->SaveTimePlaying(42);
  hud->OnNewSceneLoaded();
  EXPECT_FLOAT_EQ(hud->timePlaying, 42) << "a fresh counter takes the slot's time";

  stepSeconds(1);
  EXPECT_NEAR(hud->timePlaying, 43, 0.02);
  GameManager::instance()->gameState = GameState::Loading;
  stepSeconds(1);
  EXPECT_NEAR(hud->timePlaying, 43, 0.02) << "not counted while loading";

  hud->OnLoadSceneStart();
  EXPECT_NEAR(save->LoadTimePlaying(), 43, 0.02);
  save->SaveTimePlaying(5);
  hud->OnNewSceneLoaded();
  EXPECT_NEAR(hud->timePlaying, 43, 0.02) << "a running counter keeps its own time";
}

// The HUD comes with the hero while the first floor loads; a game started from the title is in
// the in-game state then, so the counter has run before the load is announced. Taking the slot's
// time only while the counter is exactly 0 would start every session from nothing and the next
// load start would store a younger game over the saved one.
TEST_F(HudTest, ASessionCountsOnFromTheSavedTimeEvenWhenItsCounterRanBeforeTheFirstLoad) {
  SaveSystem* save = SaveSystem::instance();
  save->SaveTimePlaying(100);
  stepSeconds(0.5);
  ASSERT_GT(hud->timePlaying, 0);
  hud->OnNewSceneLoaded();
  EXPECT_NEAR(hud->timePlaying, 100.5, 0.02);
  hud->OnLoadSceneStart();
  EXPECT_NEAR(save->LoadTimePlaying(), 100.5, 0.02);
}

TEST_F(HudTest, AFloorLeftBeforeAnyLoadWasAnnouncedStillStoresTheSavedTimePlusItsOwn) {
  SaveSystem* save = SaveSystem::instance();
  save->SaveTimePlaying(100);
  stepSeconds(2);
  hud->OnLoadSceneStart();  // the floor was started directly; its exit portal starts the first load
  EXPECT_NEAR(save->LoadTimePlaying(), 102, 0.02);
  hud->OnNewSceneLoaded();
  EXPECT_NEAR(hud->timePlaying, 102, 0.02) << "read once only";
}

}  // namespace
