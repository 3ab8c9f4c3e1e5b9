#include "game/flow/scene_helper.h"

#include "engine/core/singleton.h"
#include "game/flow/game_manager.h"
#include "game/flow/scene_portal.h"
#include "game/persistence/save_system.h"
#include "game/player/player_controller.h"
#include "game/ui/hud.h"
#include "game/ui/loading_screen.h"
#include "game/world/fire_place_controller.h"

SceneHelper* SceneHelper::instance() { return ek::singletonInstance<SceneHelper>(); }

void SceneHelper::report(nlohmann::json& entry) const {
  entry["sceneHelper"] = {{"sceneToLoad", ek::enumName(sceneToLoad)}, {"putInFirePlace", putInFirePlace}};
}

bool SceneHelper::IsMenuScene(std::string_view sceneName) { return sceneName.find("Screen") != std::string_view::npos; }

SceneId SceneHelper::GetSceneIdFromName(std::string_view sceneName) {
  return ek::enumFromName<SceneId>(sceneName).value_or(SceneId::MainScreen);
}

SceneId SceneHelper::GetCurrentSceneId() const { return GetSceneIdFromName(world().activeScene().name()); }

void SceneHelper::LoadScene(SceneId sceneId) { startRoutine(_LoadScene(sceneId)); }

void SceneHelper::LoadScene(LevelId levelId) { LoadScene(GetSceneIdFromName(ek::enumName(levelId))); }

ek::Routine SceneHelper::ReloadScene() { co_await _LoadScene(GetCurrentSceneId()); }

ek::Routine SceneHelper::LoadFirstTime() {
  co_await _ShowLoadingScreen();
  co_await ek::Wait(kBeforeLoadSeconds);
  co_await ek::Wait(kAfterLoadSeconds);
  co_await _HideLoadingScreen();
}

void SceneHelper::ReportStartLoad() {
  world().broadcast<ISceneStateReporter>([](ISceneStateReporter& r) { r.OnLoadSceneStart(); }, "OnLoadSceneStart");
}

void SceneHelper::ReportSceneLoaded() {
  world().broadcast<ISceneStateReporter>([](ISceneStateReporter& r) { r.OnNewSceneLoaded(); }, "OnNewSceneLoaded");
}

ek::Routine SceneHelper::_ShowLoadingScreen() {
  if (LoadingScreen* screen = LoadingScreen::instance()) co_await screen->_ShowScreen();
}

ek::Routine SceneHelper::_HideLoadingScreen() {
  if (LoadingScreen* screen = LoadingScreen::instance()) co_await screen->_HideScreen();
}

// Each phase that waits continues on a later frame; a nested routine is waited to its end.
ek::Routine SceneHelper::_LoadScene(SceneId sceneId) {
  // Cover the screen: a short pause, the loading screen, another pause.
  sceneToLoad = sceneId;
  co_await ek::Wait(kBeforeShowSeconds);
  co_await _ShowLoadingScreen();
  co_await ek::Wait(kBeforeLoadSeconds);

  // Request the next scene; save what the old one holds and announce the change.
  const std::string cameFrom = world().activeScene().name();
  const std::string sceneName = ek::enumName(sceneToLoad);
  auto load = world().loadSceneAsync(sceneName);
  if (SaveSystem* save = SaveSystem::instance()) save->SaveGameObjectsState();
  ReportStartLoad();

  // Wait for the new scene, then hide the hero (created now on the first floor).
  while (!load->isDone) co_await ek::NextFrame();
  if (load->failed) {
    // The old scene stays. Uncover it and give control back rather than leave the game
    // stuck behind the loading screen.
    ek::logError("scene \"", sceneName, "\" could not be loaded: ", load->error);
    co_await _HideLoadingScreen();
    if (GameManager* game = GameManager::instance()) game->SceneLoaded();
    co_return;
  }
  if (PlayerController* hero = PlayerController::instance()) hero->Hide();
  co_await ek::Wait(kAfterLoadSeconds);

  // Announce the new scene; bind the HUD to its camera.
  ReportSceneLoaded();
  if (HUD* hud = HUD::existing()) hud->UpdateMainCamera();

  // Menu scenes have no hero; the overlay stays and the state is left alone.
  PlayerController* hero = PlayerController::instance();
  if (!hero) co_return;

  // Coming from a menu always tries the checkpoint first.
  portals_.clear();
  for (ScenePortal* portal : world().findObjectsOfType<ScenePortal>()) portals_.emplace_back(portal);
  if (IsMenuScene(cameFrom)) putInFirePlace = true;

  // A saved checkpoint puts the hero back at its fireplace.
  if (putInFirePlace) {
    SaveSystem* save = SaveSystem::instance();
    ek::Vec3 saved = save ? save->LoadPlayerPosition() : ek::Vec3{};
    if (saved != ek::Vec3{}) {
      hero->RestartGameObject();
      co_await ek::Wait(kBeforeDoorSeconds);
      co_await _HideLoadingScreen();
      FirePlaceController::instance();
      if (GameManager* game = GameManager::instance()) game->SceneLoaded();
      putInFirePlace = false;
      co_return;
    }
    putInFirePlace = false;
  }

  // Otherwise the hero appears at the first arrival portal.
  ek::Handle<ScenePortal> arrival;
  for (const auto& portal : portals_)
    if (portal && portal->HasSpawnPosition()) {
      arrival = portal;
      break;
    }
  if (arrival) {
    ek::Vec2 at = arrival->GetSpawnPosition();
    hero->UpdatePosition(at.x, at.y);
  } else {
    ek::logWarning("scene \"", sceneName, "\" has no portal with a spawn position; the hero stays where it is");
  }
  co_await _HideLoadingScreen();

  // After a pause the arrival door closes behind the hero, except on the first floor.
  co_await ek::Wait(kBeforeDoorSeconds);
  if (ScenePortal* portal = arrival.get(); portal && sceneToLoad != SceneId::Floor1) co_await portal->_CloseDoor();

  // Back in game.
  if (GameManager* game = GameManager::instance()) game->SceneLoaded();
  portals_.clear();
  putInFirePlace = false;
}
