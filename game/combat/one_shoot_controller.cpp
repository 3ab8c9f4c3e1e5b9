/*
 * Fires once and keeps isShooting raised until the rest ends, so a second Attack() meanwhile
 * returns early.
 */
#include "game/combat/one_shoot_controller.h"

namespace CombatSystem2D {

void OneShootController::Attack() {
  if (isShooting) return;
  BeginShoot();
  startRoutine(_OneShoot());
}

ek::Routine OneShootController::_OneShoot() {
  Shoot();
  co_await ek::Wait(shootRate);
  StopShooting();
}

}  // namespace CombatSystem2D
