// The game manager: start-up, platform and touch controls, lost souls, game over.

#include <gtest/gtest.h>

#include "flow_fixture.h"
#include "game/flow/runtime_platform.h"
#include "game/persistence/save_system.h"
#include "game/pickups/soul_controller.h"
#include "game/player/input/joysticks_ui_controller.h"
#include "game/services/advertising.h"
#include "game/ui/game_over_screen.h"
#include "game/ui/hud.h"

namespace {

using ektest::FlowFixture;

// Scenes are loaded with a GameManager among their objects, and the manager is then driven either
// by stepping the world or by calling its notification methods directly. What it did is read from
// its own state, from the services beside it (save, advertising, HUD, joysticks) and from the
// objects that appear in the world. Where a test loops over cases, it either builds a new world
// for each or clears the last case's pick-ups and writes the saved values again, so that no case
// passes on what an earlier one left.
class GameManagerTest : public FlowFixture {};

TEST_F(GameManagerTest, ReachesInGameTwoTenthsOfASecondAfterItStarts) {
  loadScene("MainScreen", title());
  GameManager* game = GameManager::instance();
  ASSERT_NE(game, nullptr);
  EXPECT_EQ(game->GetGameState(), GameState::Loading);
  step();  // the first frame: the manager starts
  double started = world->clock().time();
  // The small tolerance absorbs rounding in the summed frame times. Without it a clock a hair
  // short of the deadline would run the loop once more and expect Loading on a frame where the
  // manager may already be in game.
  while (world->clock().time() + 1e-6 < started + GameManager::kStartDelaySeconds) {
    EXPECT_EQ(game->GetGameState(), GameState::Loading) << "at " << world->clock().time() - started << " s";
    step();
  }
  EXPECT_TRUE(game->InGame());
  EXPECT_TRUE(game->InGameState());
  EXPECT_FALSE(game->InGameOverState());
}

TEST_F(GameManagerTest, ComesUpWithTheAdvertisingBannerUnlessAdsAreOff) {
  for (bool noShowAds : {false, true}) {
    SCOPED_TRACE(noShowAds ? "no ads" : "ads");
    // Each case gets its own world, so a banner shown by the first case cannot be mistaken for the
    // second one's.
    newWorld();
    loadScene("MainScreen",
              {{"objects", {{{"template", "Game/GameManager"}, {"fields", {{"GameManager", {{"noShowAds", noShowAds}}}}}}}}});
    Advertising* ads = Advertising::instance();
    ASSERT_NE(ads, nullptr);
    EXPECT_TRUE(ads->initialized());
    EXPECT_EQ(ads->bannerShown(), !noShowAds);
  }
}

TEST_F(GameManagerTest, ASecondManagerDestroysItself) {
  loadScene("MainScreen", title());
  // Handles are used because the second manager's object is gone after the step: a handle then
  // tests false, where a raw pointer would dangle.
  ek::Handle<GameManager> first = GameManager::instance();
  ek::Handle<ek::GameObject> second = world->instantiate("Game/GameManager");
  ASSERT_TRUE(second);
  step();
  EXPECT_FALSE(second);
  EXPECT_EQ(GameManager::instance(), first.get());
}

// Touch controls appear only when playing as Android and outside menu scenes.
TEST_F(GameManagerTest, TouchControlsOnlyOnAndroidOutsideMenuScenes) {
  struct Case {
    const char* name;
    std::optional<RuntimePlatform> runAs;  // empty: the build's own platform
    // With detection on, the platform found at run time replaces the template's, so an Android
    // template on a desktop gets no controls. With detection off the template's platform stands
    // and runAs has no effect, as the third case shows.
    bool getRuntimePlatform;
    const char* templatePlatform;
    const char* scene;
    bool controls;
  };
  const Case cases[] = {
      {"desktop build on a floor", std::nullopt, true, "PC", "Floor1", false},
      {"desktop build, Android template, detection on", std::nullopt, true, "Android", "Floor1", false},
      {"PC template, detection off, run as Android", RuntimePlatform::Android, false, "PC", "Floor1", false},
      {"run as Android in the title scene", RuntimePlatform::Android, true, "PC", "MainScreen", false},
      {"run as Android on a floor", RuntimePlatform::Android, true, "PC", "Floor1", true},
      {"Android template, detection off", std::nullopt, false, "Android", "Floor2", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The override has to be in place before the scene loads, because the controls are checked
    // straight after the load, without a step in between.
    newWorld([&](ek::World& w) {
      if (c.runAs) w.addSystem(std::make_unique<RuntimePlatformOverride>(*c.runAs));
    });
    loadScene(c.scene, {{"objects",
                         {{{"template", "Game/GameManager"},
                           {"fields",
                            {{"GameManager",
                              {{"getRuntimePlatform", c.getRuntimePlatform}, {"platformId", c.templatePlatform}}}}}}}}});
    GameManager* game = GameManager::instance();
    EXPECT_EQ(JoysticksUIController::existing() != nullptr, c.controls) << "at creation";
    game->OnNewSceneLoaded();
    EXPECT_EQ(JoysticksUIController::existing() != nullptr, c.controls) << "after a load";
    // Of the cases without controls, only the title scene run as Android has platformId Android.
    // There SceneLoaded() brings the controls up although OnNewSceneLoaded() had just left them
    // out.
    if (!c.controls) {
      // The end of a load shows them on Android whatever the scene; never on PC.
      game->SceneLoaded();
      EXPECT_EQ(JoysticksUIController::existing() != nullptr, game->platformId == PlatformId::Android);
    }
  }
}

TEST_F(GameManagerTest, PlatformDetectionMapsTheRunTimePlatform) {
  world->addSystem(std::make_unique<RuntimePlatformOverride>(RuntimePlatform::Android));
  loadScene("Floor1", title());
  GameManager* game = GameManager::instance();
  EXPECT_EQ(game->GetPlatformId(), PlatformId::Android);
  EXPECT_EQ(game->runtimePlatform, static_cast<int>(RuntimePlatform::Android));
}

// Lost souls come back as one pick-up per ten souls, only in their scene and never at the
// origin.
TEST_F(GameManagerTest, PutsLostSoulsBackOnlyWhereTheyWereLost) {
  // A case is what the save holds before the report, then the pick-ups expected and the number of
  // souls left in the save.
  struct Case {
    int stored;
    ek::Vec3 at;
    SceneId lostIn;
    int pickUps;
    int storedAfter;
  };
  // Integer division decides: 25 souls give 25 / 10 = 2 pick-ups and the odd 5 are lost, since the
  // store drops to 0. With 9 there is no pick-up and the 9 stay stored. Souls lost on Floor4 stay
  // stored too, as the loaded scene is Floor3. In the last case one coordinate off zero is enough
  // to count as a real place, so 40 souls give 4.
  const Case cases[] = {
      {9, {3, 2, 0}, SceneId::Floor3, 0, 9},    {10, {3, 2, 0}, SceneId::Floor3, 1, 0},
      {19, {3, 2, 0}, SceneId::Floor3, 1, 0},   {25, {3, 2, 0}, SceneId::Floor3, 2, 0},
      {40, {3, 2, 0}, SceneId::Floor4, 0, 40},  {40, {0, 0, 0}, SceneId::Floor3, 0, 40},
      {40, {0, 0.5f, 0}, SceneId::Floor3, 4, 0},
  };
  loadScene("Floor3", {{"objects", {{{"template", "Game/GameManager"}}}}});
  SaveSystem* save = SaveSystem::instance();
  ASSERT_NE(save, nullptr);
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.stored << " souls at (" << c.at.x << ", " << c.at.y << ") in "
                                    << ek::enumName(c.lostIn));
    // The world is shared by all cases, so the pick-ups of the case before are removed first, or
    // they would be counted again.
    for (SoulController* soul : world->findObjectsOfType<SoulController>()) world->destroy(&soul->gameObject());
    step();
    save->SaveWorldSoulsNumber(c.stored);
    save->SaveWorldSoulsPosition(c.at.x, c.at.y, c.at.z);
    save->SaveWorldSoulsSceneId(c.lostIn);

    // Reporting the load by hand runs the manager's reaction without reloading the scene. The
    // three saved values must be written before this call, because the pick-ups are expected as
    // soon as it returns.
    SceneHelper::instance()->ReportSceneLoaded();

    auto souls = world->findObjectsOfType<SoulController>();
    ASSERT_EQ(static_cast<int>(souls.size()), c.pickUps);
    for (SoulController* soul : souls) {
      // Released where the hero died, a unit to the left at most, and resting for a moment.
      EXPECT_FALSE(soul->active);
      ek::Vec3 p = soul->transform().position();
      EXPECT_TRUE(p.x == c.at.x || p.x == c.at.x - 1) << p.x;
      EXPECT_NEAR(p.y, c.at.y, 0.2f);
    }
    EXPECT_EQ(save->LoadWorldSoulsNumber(), c.storedAfter);
    EXPECT_EQ(save->LoadWorldSoulsSceneId(), c.lostIn) << "the scene stays";
    EXPECT_EQ(save->LoadWorldSoulsPosition(), c.at) << "the position stays";
  }
}

TEST_F(GameManagerTest, NothingStoredSpawnsNoSouls) {
  // A fresh slot says 10 souls on Floor1 at the origin: the origin keeps them out.
  loadScene("Floor1", {{"objects", {{{"template", "Game/GameManager"}}}}});
  SceneHelper::instance()->ReportSceneLoaded();
  EXPECT_TRUE(world->findObjectsOfType<SoulController>().empty());
}

// Sees the game state at the moment the game-over screen is created.
class StateProbe : public ek::Component {
  EK_COMPONENT(StateProbe)

 public:
  // Empty until awake() runs, which tells a probe that was never created from one that saw some
  // state.
  std::optional<GameState> seen;
  void awake() override { seen = GameManager::instance()->GetGameState(); }
};

TEST_F(GameManagerTest, GameOverShowsTheScreenBeforeTheStateChangesThenTellsReporters) {
  world->registry().add<StateProbe>();
  // The probe sits on the screen's own object, so its awake() runs while GameOver() is still
  // creating the screen. That is the one moment that shows which comes first, the screen or the
  // state change.
  world->data().addTemplate("UI/Screens/GameOverScreen",
                            {{"name", "GameOverScreen"},
                             {"components", {{{"type", "CanvasFadeEffect"}}, {{"type", "GameOverScreen"}}, {{"type", "StateProbe"}}}}});
  addFloor("Floor2");
  loadScene("Floor2", floor());
  // The floor lists no manager among its objects, so this test relies on instance() to give one.
  GameManager* game = GameManager::instance();
  SceneHelper* loader = SceneHelper::instance();  // exists in play: it loaded this floor
  // Long enough for the first frame plus the start delay of 0.2 s, so that the game over begins
  // from InGame.
  stepSeconds(0.3);
  ASSERT_TRUE(game->InGame());
  SaveSystem* save = SaveSystem::instance();
  int deathsBefore = save->LoadDeathsNumber();

  game->GameOver();

  GameOverScreen* screen = GameOverScreen::instance();
  ASSERT_NE(screen, nullptr);
  ASSERT_TRUE(screen->gameObject().getComponent<StateProbe>()->seen.has_value());
  EXPECT_EQ(*screen->gameObject().getComponent<StateProbe>()->seen, GameState::InGame);
  EXPECT_EQ(save->LoadDeathsNumber(), deathsBefore + 1) << "the screen counted the death";
  EXPECT_TRUE(game->InGameOverState());
  EXPECT_EQ(sceneCounter()->gameOvers, 1);
  EXPECT_TRUE(loader->putInFirePlace) << "the loader heard of the game over";
}

TEST_F(GameManagerTest, ForwardsHealthAndPowerUpAmountToTheHud) {
  loadScene("Floor1", {{"objects", {{{"template", "Game/GameManager"}}}}});
  GameManager* game = GameManager::instance();
  // The fraction is cut off, not rounded: 57.9 shows as 57, where rounding would give 58.
  game->SetPlayerHealth(57.9f);
  HUD* hud = HUD::instance();
  ASSERT_NE(hud, nullptr);
  EXPECT_EQ(hud->health, 57.0f);
  game->SetPowerUpAmount(3);
  EXPECT_EQ(hud->powerUpsAmount, 3.0f);
  // Zero is a valid amount and only values below it are refused, so the 3 survives -1 but not the
  // 0 that follows.
  game->SetPowerUpAmount(-1);
  EXPECT_EQ(hud->powerUpsAmount, 3.0f) << "a negative amount is ignored";
  game->SetPowerUpAmount(0);
  EXPECT_EQ(hud->powerUpsAmount, 0.0f);
}

}  // namespace
