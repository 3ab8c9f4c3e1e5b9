// The input snapshot: read once per frame, by the platform's rule, before every other handler.

#include "engine/input/input.h"
#include "game/flow/game_manager.h"
#include "game/player/input/joysticks_ui_controller.h"
#include "game/player/player_controller.h"

void PlayerController::HandleControls() {
  GameManager* manager = GameManager::instance();
  if (manager && manager->platformId == PlatformId::Android) {
    JoysticksUIController* overlay = JoysticksUIController::instance();
    applyControls(readTouchControls(overlay ? overlay->controls() : nullptr));
  } else {
    applyControls(readEngineControls(ek::Input::current()));
  }
}

void PlayerController::applyControls(const ControlsReading& reading) {
  movementDirection = reading.direction;
  jumpButtonPressed = reading.jumpPressed;
  jumpButtonIsBeingPressed = reading.jumpHeld;
  dashButtonPressed = reading.dashPressed;
  attackButtonPressed = reading.attackPressed;
  // Each axis remembers its last non-zero value on its own.
  if (movementDirection.x != 0) lastmovementDirection.x = movementDirectionNoZero.x = movementDirection.x;
  if (movementDirection.y != 0) lastmovementDirection.y = movementDirectionNoZero.y = movementDirection.y;
}
