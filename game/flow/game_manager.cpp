/*
 * Keeps the game's state and links the platform, touch controls, advertising, HUD, saves and hero.
 * Awake claims the singleton and sets up platform, controls and banner; start then moves the state
 * to InGame after a delay. A game over shows its screen and tells the listeners, and a restart
 * loads the saved scene before raising the hero. Each new scene may also get back the souls lost
 * in it. Most partners are looked up when needed and skipped when absent.
 */
#include "game/flow/game_manager.h"

#include <cmath>

#include "engine/core/singleton.h"
#include "game/flow/runtime_platform.h"
#include "game/flow/scene_helper.h"
#include "game/persistence/save_file.h"
#include "game/persistence/save_system.h"
#include "game/pickups/soul_controller.h"
#include "game/player/input/joysticks_ui_controller.h"
#include "game/player/player_controller.h"
#include "game/services/advertising.h"
#include "game/ui/game_over_screen.h"
#include "game/ui/hud.h"

GameManager* GameManager::instance() { return ek::singletonInstance<GameManager>(); }

void GameManager::declareFields(ek::Fields& f) {
  f("godMode", godMode)("bossIsEasy", bossIsEasy)("rebornBosses", rebornBosses)("noShowAds", noShowAds)(
      "getSouls", getSouls)("active", active)("getRuntimePlatform", getRuntimePlatform)("platformId", platformId)(
      "runtimePlatform", runtimePlatform)("gameState", gameState)("joysticksUIController", joysticksUIController);
}

void GameManager::report(nlohmann::json& entry) const {
  entry["gameManager"] = {{"gameState", ek::enumName(gameState)}, {"platformId", ek::enumName(platformId)}};
}

void GameManager::awake() {
  // A copy that loses the claim stops here, before it touches controls or advertising.
  if (!ek::claimSingleton(this)) return;
  // Must come before the touch controls, which depend on `platformId`. With detection off, the
  // configured value stays.
  if (getRuntimePlatform) DetectPlatform();
  ShowTouchControlsOutsideMenus();
  if (Advertising* ads = Advertising::instance()) {
    ads->Initialize();
    // `noShowAds` holds back only the banner; the service is initialised either way.
    if (!noShowAds) ads->ShowSmartBanner(Advertising::BannerPosition::Top);
  }
}

void GameManager::DetectPlatform() {
  RuntimePlatform platform = CurrentRuntimePlatform(world());
  runtimePlatform = static_cast<int>(platform);
  // The desktop build is the PC build, whichever desktop it runs on.
  switch (platform) {
    case RuntimePlatform::Windows:
    case RuntimePlatform::Linux:
    case RuntimePlatform::MacOS: platformId = PlatformId::PC; break;
    case RuntimePlatform::Android: platformId = PlatformId::Android; break;
  }
}

void GameManager::ShowTouchControlsOutsideMenus() {
  if (platformId != PlatformId::Android || SceneHelper::IsMenuScene(world().activeScene().name())) return;
  if (JoysticksUIController* controls = JoysticksUIController::instance()) controls->ShowControls();
}

void GameManager::start() {
  // A copy that failed the claim in awake may still get here, so only the registered one starts
  // the game.
  if (ek::registeredSingleton<GameManager>() == this) startRoutine(StartGame());
}

ek::Routine GameManager::StartGame() {
  co_await ek::Wait(kStartDelaySeconds);
  gameState = GameState::InGame;
}

// A restart does not touch `gameState` itself; this call sets it back to InGame after a game over,
// without the start delay.
void GameManager::SceneLoaded() {
  gameState = GameState::InGame;
  if (platformId == PlatformId::Android)
    if (JoysticksUIController* controls = JoysticksUIController::instance()) controls->ShowControls();
}

void GameManager::GameOver() {
  // The screen comes first, so that its own first actions still see the previous state.
  if (GameOverScreen* screen = GameOverScreen::instance()) screen->ShowScreen();
  gameState = GameState::GameOver;
  // Sent after the state change, so listeners that read `gameState` find GameOver.
  world().broadcast<IGameStateReporter>([](IGameStateReporter& r) { r.OnGameOver(); }, "OnGameOver");
}

void GameManager::RestartGame() { startRoutine(_RestartGame()); }

ek::Routine GameManager::_RestartGame() {
  SaveSystem* save = SaveSystem::instance();
  // Without a save system the restart goes to the first floor.
  SceneId scene = save ? save->LoadCurrentScene() : SceneId::Floor1;
  // Waiting for the load matters: the hero is looked up and raised only once the scene is in
  // place.
  if (SceneHelper* loader = SceneHelper::instance()) co_await loader->_LoadScene(scene);
  if (PlayerController* hero = PlayerController::instance()) hero->RestartGameObject();
}

void GameManager::SetPlayerHealth(float health) {
  // The fraction is cut off, not rounded: 37.9 shows as 37, and anything below 1 shows as 0.
  if (HUD* hud = HUD::instance()) hud->UpdateHealth(std::trunc(health));
}

void GameManager::SetPowerUpAmount(float amount) {
  // Negative amounts leave the display as it was; zero is passed on.
  if (amount < 0) return;
  if (HUD* hud = HUD::instance()) hud->UpdatePowerUpAmount(amount);
}

void GameManager::OnNewSceneLoaded() {
  PutLostSoulsBack();
  ShowTouchControlsOutsideMenus();
}

void GameManager::PutLostSoulsBack() {
  SaveSystem* save = SaveSystem::instance();
  if (!save) return;
  SceneId here = SceneHelper::GetSceneIdFromName(world().activeScene().name());
  int storedSouls = save->LoadWorldSoulsNumber();
  ek::Vec3 where = save->LoadWorldSoulsPosition();
  SceneId lostIn = save->LoadWorldSoulsSceneId();

  // Rounds down, so fewer souls than one pick-up holds give none.
  int pickUps = static_cast<int>(static_cast<float>(storedSouls) / kSoulsPerPickUp);
  // A position of exactly zero counts as no stored place. These returns leave the save untouched,
  // so souls lost in another scene wait until that scene is loaded.
  if (pickUps < 1 || here != lostIn || where == ek::Vec3{}) return;
  // Put back while the hero is still dead (a restart raises it later), the souls must know, or
  // they would fly into its body before it comes back.
  PlayerController* hero = ek::registeredSingleton<PlayerController>();
  bool heroIsDead = hero && hero->playerIsDead;
  int spawned = 0;
  for (; spawned < pickUps; ++spawned) {
    ek::GameObject* soul = world().instantiate(kSoulTemplatePath, where);
    if (!soul) break;  // logged by instantiate; the souls stay stored rather than vanish
    if (SoulController* controller = soul->getComponent<SoulController>()) {
      // Has to precede the activation, so that the soul already knows of the death when it becomes
      // active.
      if (heroIsDead) controller->OnPlayerDead();
      controller->ActivateOnWorld();
    }
  }
  // With nothing spawned the stored number stays, and the next load of this scene can try again.
  if (spawned == 0) return;
  try {
    // Cleared only after spawning; otherwise the next load here would put the same souls back
    // again.
    save->SaveWorldSoulsNumber(0);
  } catch (const SaveFileError& e) {
    // A failed write is reported instead of breaking off the scene's setup; the pick-ups already
    // placed remain.
    save->ReportWriteFailure(e);
  }
}
