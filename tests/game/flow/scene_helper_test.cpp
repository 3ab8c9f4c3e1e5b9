// The scene loader's one load routine: placement at the checkpoint or the arrival portal,
// the door sequence, the notifications, and the loading screen around it all.

#include <gtest/gtest.h>

#include "flow_fixture.h"
#include "game/persistence/save_system.h"
#include "game/player/player_controller.h"
#include "engine/render/camera.h"
#include "engine/ui/canvas.h"
#include "game/ui/hud.h"
#include "game/ui/loading_screen.h"

namespace {

using ektest::FlowFixture;

// These tests start the loader's routines in a stepped world and then check where the hero stands,
// what the counters heard and which state the game ended in. A run starts in load() or
// goThroughPortal() and ends up in runLoad(), which steps until the routine stops and watches the
// loading screen on the way. goThroughPortal() switches the game to Loading first, so its own
// InGame check shows that the load handed control back. The floors get different arrival spots,
// (-5, 0) and (-3, 1), so the hero's position tells which floor placed it.
class SceneHelperTest : public FlowFixture {
 protected:
  SceneHelperTest() {
    addFloor("Floor1", {-5, 0});
    addFloor("Floor2", {-3, 1});
  }
  /// True while a loading screen covers any of the screen.
  bool loadingScreenShows() {
    // Looked up afresh on each call, because the loading screen object comes and goes. A missing
    // screen or a missing fade effect counts as not covering.
    LoadingScreen* screen = world->findObjectOfType<LoadingScreen>();
    return screen && screen->canvasFadeEffect && screen->canvasFadeEffect->alpha() > 0;
  }
  /// Runs the load routine to its end, checking each frame that the loading screen is gone
  /// whenever the state turns to InGame. Returns the seconds it took.
  double load(SceneId sceneId) {
    SceneHelper* loader = SceneHelper::instance();
    return runLoad(loader->startRoutine(loader->_LoadScene(sceneId)));
  }
  double runLoad(ek::RoutineRef run) {
    double from = world->clock().time();
    bool coveredOnce = false;
    // Starts from the present state, so a run that begins while already InGame is not mistaken for
    // a turn to InGame in its first frame.
    bool wasInGame = inGame();
    bool ended = stepUntil([&] {
      // Latches: one covered frame is enough, and the uncovered frames at the end do not reset it.
      coveredOnce = coveredOnce || loadingScreenShows();
      // Only the frame in which the state changes to InGame is checked. Frames that were InGame
      // before the load may well be covered.
      if (inGame() && !wasInGame) {
        EXPECT_FALSE(loadingScreenShows()) << "the loading screen must be gone before InGame";
      }
      wasInGame = inGame();
      return !run.running();
    });
    EXPECT_TRUE(ended) << "the load never ended";
    EXPECT_TRUE(coveredOnce) << "the loading screen never covered the change";
    return world->clock().time() - from;
  }
  /// What an exit portal does: Loading, then the load.
  double goThroughPortal(SceneId next) {
    GameManager::instance()->OpeningDoor();
    double seconds = load(next);
    EXPECT_TRUE(inGame());
    return seconds;
  }
  /// The title scene, after the game manager has reached InGame.
  void startAtTitle() {
    loadScene("MainScreen", title());
    stepSeconds(0.3);
  }
  ek::Vec3 heroPosition() { return PlayerController::instance()->transform().position(); }
};

TEST_F(SceneHelperTest, CurrentSceneIdParsesTheActiveSceneName) {
  for (auto [name, id] : {std::pair{"MainScreen", SceneId::MainScreen}, std::pair{"Floor7", SceneId::Floor7},
                          std::pair{"Floor243", SceneId::Floor243}, std::pair{"Sandbox", SceneId::MainScreen}}) {
    // An empty object list will do, since the id comes from the scene's name alone. "Sandbox"
    // matches no identifier and falls back to MainScreen.
    loadScene(name, {{"objects", nlohmann::json::array()}});
    EXPECT_EQ(SceneHelper::instance()->GetCurrentSceneId(), id) << name;
    EXPECT_EQ(static_cast<int>(SceneHelper::instance()->GetCurrentSceneId()), static_cast<int>(id));
  }
  EXPECT_EQ(SceneHelper::GetSceneIdFromName("CursedForest"), SceneId::MainScreen);
}

TEST_F(SceneHelperTest, NewGameFromTheTitlePlacesTheHeroAtTheArrivalPortalWithoutADoorOnFloor1) {
  startAtTitle();
  EXPECT_EQ(PlayerController::instance(), nullptr) << "no hero in a menu scene";
  // Fetched before the load so that it hears both the start and the end of it. The counter from
  // sceneCounter() belongs to the floor and arrives with it.
  auto* everywhere = persistentCounter();

  load(SceneId::Floor1);

  EXPECT_TRUE(inGame());
  EXPECT_EQ(world->activeScene().name(), "Floor1");
  ASSERT_NE(PlayerController::instance(), nullptr) << "the hero is created on the first floor";
  EXPECT_EQ(heroPosition(), ek::Vec3(-5, 0, 0));
  EXPECT_EQ(sceneCounter()->doorExits, 0) << "no door on Floor1";
  EXPECT_EQ(everywhere->loadStarts, 1);
  EXPECT_EQ(everywhere->scenesLoaded, 1);
  EXPECT_FALSE(SceneHelper::instance()->putInFirePlace);
  EXPECT_EQ(SceneHelper::instance()->GetSceneToLoad(), SceneId::Floor1);
}

TEST_F(SceneHelperTest, GoingThroughAPortalPlaysTheArrivalDoorOnTheNextFloor) {
  startAtTitle();
  load(SceneId::Floor1);
  // Handles rather than raw pointers: a handle tests false once its object is destroyed, which is
  // how the end of the old floor is checked below.
  ek::Handle<ek::GameObject> oldFloorCounter = &sceneCounter()->gameObject();
  ek::Handle<ek::Camera> oldCamera = ek::Camera::main();
  // Confirms the starting point. Without it, the later check of the HUD's camera would not prove
  // that the binding changed.
  ASSERT_EQ(HUD::instance()->gameObject().getComponent<ek::Canvas>()->worldCamera, oldCamera);

  double seconds = goThroughPortal(SceneId::Floor2);

  EXPECT_EQ(world->activeScene().name(), "Floor2");
  EXPECT_EQ(heroPosition(), ek::Vec3(-3, 1, 0));
  EXPECT_EQ(sceneCounter()->doorExits, 1);
  EXPECT_EQ(sceneCounter()->scenesLoaded, 1) << "the new floor hears of its load";
  ASSERT_NE(ek::Camera::main(), nullptr);
  EXPECT_EQ(HUD::instance()->gameObject().getComponent<ek::Canvas>()->worldCamera.get(), ek::Camera::main())
      << "the HUD is bound to the new floor's camera";
  EXPECT_FALSE(oldFloorCounter) << "the old floor is gone";
  EXPECT_TRUE(PlayerController::instance()->spriteHidden()) << "hidden during the change, off Floor1";
  // The parts add up to 5.1 seconds, and 0.05 is taken off as slack, so the trip must take more
  // than 5.05 seconds. There is no upper limit here.
  EXPECT_GT(seconds, 0.1 + 0.5 + 0.2 + 0.4 + 0.5 + 2.0 + 1.4 - 0.05) << "waits, fades and the door";
}

TEST_F(SceneHelperTest, ContinueFromTheTitleRestartsTheHeroAtItsCheckpoint) {
  startAtTitle();
  SaveSystem* save = SaveSystem::instance();
  save->SaveCurrentScene(SceneId::Floor2);
  // The checkpoint lies away from Floor2's arrival portal at (-3, 1), so ending at (4, 2) can only
  // come from the saved position.
  save->SavePlayerPosition(4, 2, 0);

  load(save->LoadCurrentScene());

  EXPECT_EQ(world->activeScene().name(), "Floor2");
  EXPECT_EQ(heroPosition(), ek::Vec3(4, 2, 0));
  EXPECT_EQ(sceneCounter()->rebirths, 1);
  EXPECT_EQ(sceneCounter()->doorExits, 0) << "no door at a checkpoint";
  EXPECT_FALSE(SceneHelper::instance()->putInFirePlace);
}

TEST_F(SceneHelperTest, LoadingAMenuSceneWithoutHeroLeavesTheOverlayAndTheStateAlone) {
  startAtTitle();
  GameManager::instance()->OpeningDoor();
  SceneHelper* loader = SceneHelper::instance();
  loader->putInFirePlace = true;
  loader->LoadScene(LevelId::CursedForest);  // a level without a scene of its name loads the title

  // A fixed wait, because the test is about things that must not have happened. Six seconds is
  // longer than the 5.05 that the portal test demands of a full door sequence.
  stepSeconds(6);
  EXPECT_EQ(world->activeScene().name(), "MainScreen");
  EXPECT_EQ(PlayerController::instance(), nullptr);
  EXPECT_EQ(GameManager::instance()->GetGameState(), GameState::Loading);
  EXPECT_TRUE(loadingScreenShows());
  // The flag was set by hand above. With no hero to place, the load must not use it up.
  EXPECT_TRUE(loader->putInFirePlace);
}

TEST_F(SceneHelperTest, AFloorWithoutArrivalPortalLeavesTheHeroWhereItIs) {
  // The floor holds a counter and nothing else, so the loader finds no portal to place the hero
  // at.
  world->data().addScene("Floor3", {{"objects", {{{"name", "Counter"}, {"components", {{{"type", "NotificationCounter"}}}}}}}});
  startAtTitle();
  load(SceneId::Floor1);
  // Moves the hero off Floor1's arrival spot at (-5, 0), so that staying put can be told from
  // being placed there again.
  PlayerController::instance()->UpdatePosition(7, 3);
  // Emptied so that the warning found below must come from this load and not from an earlier one.
  ek::Log::global().clear();

  goThroughPortal(SceneId::Floor3);

  EXPECT_EQ(world->activeScene().name(), "Floor3");
  EXPECT_EQ(heroPosition(), ek::Vec3(7, 3, 0));
  EXPECT_TRUE(ek::Log::global().contains("Floor3\" has no portal with a spawn position", ek::LogLevel::Warning));
}

TEST_F(SceneHelperTest, AFailedLoadUncoversTheOldSceneAndGivesControlBack) {
  startAtTitle();
  load(SceneId::Floor1);
  ek::Log::global().clear();

  // The helpers do much of the checking here: runLoad() requires that the routine ends and that
  // the screen is uncovered by the time of InGame, and goThroughPortal() requires InGame at the
  // end.
  goThroughPortal(SceneId::Floor200);  // no such scene in the data

  EXPECT_EQ(world->activeScene().name(), "Floor1");
  EXPECT_TRUE(ek::Log::global().contains("scene \"Floor200\" could not be loaded", ek::LogLevel::Error));
}

TEST_F(SceneHelperTest, LoadFirstTimeCoversTheScreenBrieflyWithoutLoading) {
  loadScene("Floor1", floor());
  SceneHelper* loader = SceneHelper::instance();
  // Started directly instead of through load(), since no scene change is expected and the loading
  // screen is checked at chosen frames.
  ek::RoutineRef run = loader->startRoutine(loader->LoadFirstTime());
  step();
  EXPECT_TRUE(loadingScreenShows());
  ASSERT_TRUE(stepUntil([&] { return !run.running(); }, 5));
  // One more frame after the routine's end before the loading screen object is expected to be
  // gone.
  step();
  EXPECT_EQ(world->findObjectOfType<LoadingScreen>(), nullptr);
  EXPECT_EQ(world->activeScene().name(), "Floor1");
  EXPECT_EQ(sceneCounter()->loadStarts, 0);
}

TEST_F(SceneHelperTest, ReloadSceneLoadsTheCurrentFloorAgain) {
  startAtTitle();
  load(SceneId::Floor2);
  // The scene name is the same before and after a reload, so only the death of this object shows
  // that the floor was really loaded again.
  ek::Handle<ek::GameObject> before = &sceneCounter()->gameObject();
  SceneHelper* loader = SceneHelper::instance();
  // Done by hand because runLoad() does not change the state itself. Leaving InGame first gives
  // the later InGame check its meaning.
  GameManager::instance()->OpeningDoor();
  runLoad(loader->startRoutine(loader->ReloadScene()));
  EXPECT_TRUE(inGame());
  EXPECT_EQ(world->activeScene().name(), "Floor2");
  EXPECT_FALSE(before) << "a fresh copy of the floor";
  EXPECT_NE(sceneCounter(), nullptr);
}

}  // namespace
