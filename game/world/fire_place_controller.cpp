/*
 * Runs the checkpoint from prayer to relit fire. When heroKneels agrees, update makes the hero
 * pray, clears active, saves and starts _HideFirePlace, which ends by opening the level-up screen.
 * The screen's closing comes back through OnCloseLevelUpScreen, and _FinishPray lets the hero
 * rise. ShowFirePlace then relights the fire and sets active again, so that flag is the lock held
 * over the whole cycle.
 */
#include "game/world/fire_place_controller.h"

#include "engine/core/world.h"
#include "engine/input/input.h"
#include "game/audio/sfx.h"
#include "game/camera/camera_controller.h"
#include "game/flow/game_manager.h"
#include "game/flow/scene_helper.h"
#include "game/persistence/save_file.h"
#include "game/persistence/save_system.h"
#include "game/player/input/controls_reading.h"
#include "game/player/input/joysticks_ui_controller.h"
#include "game/player/player_controller.h"
#include "game/player/sensors/layer_checker.h"
#include "game/ui/level_up_screen.h"

FirePlaceController* FirePlaceController::instance() {
  return ek::World::current().findObjectOfType<FirePlaceController>();
}

void FirePlaceController::declareFields(ek::Fields& f) {
  f("active", active)("fire", fire)("effect", effect)("effectSfx", effectSfx)("playerChecker", playerChecker)(
      "movementDirection_x", movementDirection_x)("movementDirection_y", movementDirection_y)(
      "gameStarted", gameStarted)("initialPosition_x", initialPosition_x)("initialPosition_y", initialPosition_y)("moveSpeed", moveSpeed);
}

void FirePlaceController::report(nlohmann::json& entry) const {
  entry["firePlace"] = {{"active", active}, {"fireOn", fire && fire->activeSelf()}};
}

void FirePlaceController::awake() {
  initialPosition_x = transform().position().x;
  initialPosition_y = transform().position().y;
}

void FirePlaceController::HandleControls() {
  GameManager* manager = GameManager::instance();
  ControlsReading reading;
  // Without a manager the platform is unknown and the engine's controls are read, as on any
  // platform but Android.
  if (manager && manager->platformId == PlatformId::Android) {
    // Only a shown overlay is read: instance() would bring back one a screen has hidden.
    JoysticksUIController* overlay = JoysticksUIController::existing();
    reading = readTouchControls(overlay ? overlay->controls() : nullptr);
  } else {
    reading = readEngineControls(ek::Input::current());
  }
  movementDirection_x = reading.direction.x;
  movementDirection_y = reading.direction.y;
}

void FirePlaceController::update() {
  HandleControls();
  if (!active || !heroKneels()) return;
  // Not checked for null here, because heroKneels has just returned true, which it does only with
  // a living hero.
  PlayerController* hero = PlayerController::instance();
  hero->Pray();
  // Cleared before anything can fail, so a second press while this one runs saves nothing.
  active = false;
  SaveCheckpoint(hero->transform().position());
  HideFirePlace();
}

// A dead hero or one passing a door is not at the fireplace, whatever its body touches.
bool FirePlaceController::heroKneels() const {
  // Down is negative. The direction's current value is tested, not the moment of the press, so a
  // hero who walks in with down already held kneels too.
  if (movementDirection_y >= 0) return false;
  LayerChecker* checker = playerChecker.get();
  if (!checker || !checker->IsTouching(TagId::Player)) return false;
  GameManager* manager = GameManager::instance();
  // A missing manager skips this test, whereas a missing sensor or hero refuses the prayer.
  if (manager && !manager->InGame()) return false;
  PlayerController* hero = PlayerController::instance();
  return hero && !hero->playerIsDead && hero->isControlable;
}

void FirePlaceController::SaveCheckpoint(ek::Vec3 position) {
  SaveSystem* save = SaveSystem::instance();
  if (!save) return;
  // A failed write is reported and goes no further, so update still puts the fire out and opens
  // the screen. If saving the scene throws, the position is not written.
  try {
    save->SaveCurrentScene(SceneHelper::GetSceneIdFromName(world().activeScene().name()));
    save->SavePlayerPosition(position.x, position.y, position.z);
  } catch (const SaveFileError& e) {
    save->ReportWriteFailure(e);
  }
}

// Only the flame depends on `fireOn`; the camera's jolt, the sound and the flash are the same both
// ways.
void FirePlaceController::Flash(bool fireOn) {
  if (ek::GameObject* flame = fire.get()) flame->setActive(fireOn);
  if (CameraController* camera = CameraController::instance()) camera->ExplosionEffect();
  PlaySfx(effectSfx);
  if (ek::GameObject* flash = effect.get()) flash->setActive(true);
}

ek::Routine FirePlaceController::_HideFirePlace() {
  co_await ek::Wait(kBeforeFlashSeconds);
  Flash(false);
  co_await ek::Wait(kAfterFlashSeconds);
  // Reached 0.3 + 1.3 = 1.6 s after the press, once the flash has had its time.
  if (LevelUpScreen* screen = LevelUpScreen::instance()) screen->ShowScreen();
  else OnCloseLevelUpScreen();  // without its screen the hero would kneel for good
}

ek::Routine FirePlaceController::_ShowFirePlace() {
  co_await ek::Wait(kBeforeFlashSeconds);
  Flash(true);
  co_await ek::Wait(kAfterFlashSeconds);
  // Set last, so that holding down while the fire is being relit cannot start another prayer.
  active = true;
}

// A hero killed while kneeling does not rise: the restart reloads the floor and its fire.
ek::Routine FirePlaceController::_FinishPray() {
  co_await ek::Wait(kBeforeRiseSeconds);
  if (PlayerController* hero = PlayerController::instance(); hero && !hero->playerIsDead) hero->FinishPray();
}
