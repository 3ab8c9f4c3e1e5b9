/*
 * Runs the teleport as one timed routine started on entry. The routine chooses the destination,
 * leaves an effect behind, hides the enemy, moves it and shows it again, while the update hook is
 * not used. Entry stores the starting position as the fallback for a place without ground. Exit
 * switches the relay and its object back on, so the enemy is visible whichever wait the routine
 * had reached.
 */
#include "game/ai/states/attack/enemy_teleport_state.h"

#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "game/ai/core/enemy_behaviour.h"

void EnemyTeleportState::declareFields(ek::Fields& f) {
  EnemyState::declareFields(f);
  f("teleportEffect", teleportEffect)("teleportNextToPlayer", teleportNextToPlayer)("teleportOffset", teleportOffset)(
      "canFly", canFly)("teleportDelay", teleportDelay)("invisibleReporter", invisibleReporter)(
      "enemyVision", enemyVision)("groundChecker", groundChecker)("wayPointsManager", wayPointsManager);
}

bool EnemyTeleportState::StateCanBeExecuted() {
  if (EnemyBehaviour* owner = enemyBehaviour()) owner->SetLookAtPlayer();
  return visionGate(enemyVision);
}

void EnemyTeleportState::OnEnterState() {
  initialPosition = transform().position().xy();
  startRoutine(_Teleport());
}

float EnemyTeleportState::randomSide() { return ek::sign(static_cast<float>(world().random().range(-1, 1))); }

// Tries the hero's side first, then a random point, then the enemy's own position, which makes the
// move a no-op. With the hero at x 10 and teleportOffset.x 4, the distance is drawn from 1.2 to 4,
// giving an x of 11.2 to 14 on one side or 6 to 8.8 on the other. Unless canFly is set, y stays at
// the enemy's height.
ek::Vec2 EnemyTeleportState::chooseDestination() {
  ek::Transform* target = hero();
  if (teleportNextToPlayer && target) {
    ek::Vec2 heroAt = target->position().xy();
    ek::Vec2 at = transform().position().xy();
    at.x = heroAt.x + randomSide() * world().random().range(kNearestShare * teleportOffset.x, teleportOffset.x);
    if (canFly) at.y = heroAt.y + randomSide() * world().random().range(kNearestShare * teleportOffset.y, teleportOffset.y);
    return at;
  }
  if (WayPointsManager* points = wayPointsManager.get()) return points->GetRandomPoint();
  return transform().position().xy();
}

ek::Routine EnemyTeleportState::_Teleport() {
  if (InvisibleReporter* relay = invisibleReporter.get()) relay->Desactivate();
  // The place is fixed before both waits, so the hero can move away from it during teleportDelay
  // plus the 0.5 s hidden.
  teleportPosition = chooseDestination();
  if (ek::GameObject* effect = teleportEffect.get()) {
    effect->transform().setPosition(transform().position());
    // Detached after it is placed, so the effect does not travel with the enemy to the new
    // position.
    effect->transform().setParent(nullptr);
    effect->setActive(true);
  }
  co_await ek::Wait(teleportDelay);
  if (InvisibleReporter* relay = invisibleReporter.get()) relay->gameObject().setActive(false);
  if (EnemyBehaviour* owner = enemyBehaviour()) owner->SetLookAtPlayer();
  co_await ek::Wait(kHiddenSeconds);
  if (InvisibleReporter* relay = invisibleReporter.get()) relay->gameObject().setActive(true);
  transform().setPosition({teleportPosition.x, teleportPosition.y, 0});
  // The sensor is asked after the move because it must judge the new place. Without a sensor the
  // destination is kept.
  if (groundChecker && !groundChecker->isTouching()) transform().setPosition({initialPosition.x, initialPosition.y, 0});
  if (InvisibleReporter* relay = invisibleReporter.get()) relay->Activate();
  // With no positive exit time the routine has to end the state itself; otherwise it leaves the
  // state running.
  if (stateExitTime <= 0) finish();
}

void EnemyTeleportState::OnExitState() {
  if (EnemyBehaviour* owner = enemyBehaviour()) owner->targetToLook.reset();
  if (InvisibleReporter* relay = invisibleReporter.get()) {
    relay->Activate();
    // Left while vanished (a hit, the game over): show the enemy again.
    relay->gameObject().setActive(true);
  }
}
