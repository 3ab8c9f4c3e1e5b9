// The roll: a short burst along the last direction moved, with no control and no damage.

#include "game/player/player_controller.h"

namespace {
constexpr float kRollSpCost = 37;  // SP; a roll happens even with less left
}

void PlayerController::HandleDash() {
  if (!playerIsOnGround || playerIsRolling || !dashButtonPressed || movementDirection.y > 0 || checkRoll) return;
  dashButtonPressed = false;
  setSpPoints(spPoints() - kRollSpCost);
  RecoverSp(static_cast<float>(initialSpPoints), 0);
  lastDirectionRoll = movementDirectionNoZero.x;
  startRoutine(CheckDash());
}

ek::Routine PlayerController::CheckDash() {
  checkRoll = true;
  co_await ek::NextFrame();
  setVelocity({});
  addImpulse({ek::sign(movementDirectionNoZero.x) * dashSpeed, 0});
  playerCanMove = false;
  playerIsRolling = true;
  playAnimation(AnimationId::Dash);
  co_await ek::Wait(dashDuration);
  playerCanMove = true;
  playerIsRolling = false;
  checkRoll = false;
}
