/*
 * Walks one randomly drawn way per entry, moving the transform directly instead of through a body.
 * The clip is chosen once, on entry, from facing and direction. mustStop serves both the entry
 * gate and the update, which also applies the recorded range.
 */
#include "game/ai/states/ground/enemy_walking_in_deffense_mode_state.h"

#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "game/ai/core/enemy_behaviour.h"

void EnemyWalkingInDeffenseModeState::declareFields(ek::Fields& f) {
  EnemyState::declareFields(f);
  f("minX", minX)("maxX", maxX)("blockCheckerFront", blockCheckerFront)("fallCheckerFront", fallCheckerFront)(
      "blockCheckerBack", blockCheckerBack)("fallCheckerBack", fallCheckerBack)("finishStateVision", finishStateVision)(
      "walkFront", walkFront)("walkInReverse", walkInReverse)("moveSpeed", moveSpeed);
}

void EnemyWalkingInDeffenseModeState::OnEnterState() {
  float x = transform().position().x;
  // A minTempX of 0 means no range is recorded yet. Entering at x 20 with the default limits
  // records 8 to 32, and later entries keep that range wherever they start.
  if (minTempX == 0) {
    currentX = x;
    minTempX = x + minX;
    maxTempX = x + maxX;
  }
  EnemyBehaviour* owner = enemyBehaviour();
  if (owner) owner->SetLookAtPlayer();
  directionX = ek::sign(static_cast<float>(world().random().range(-2, 2)));
  if (owner) owner->PlayAnimation(facingSign() == directionX ? walkFront : walkInReverse);
}

// The sign of directionX picks the sensor pair: front when positive, back when negative. At 0, as
// before the first entry, only the finishing sensor can stop the walk.
bool EnemyWalkingInDeffenseModeState::mustStop() {
  if (directionX > 0 && (wayBlocked(blockCheckerFront) || !groundAhead(fallCheckerFront))) return true;
  if (directionX < 0 && (wayBlocked(blockCheckerBack) || !groundAhead(fallCheckerBack))) return true;
  return touching(finishStateVision);
}

bool EnemyWalkingInDeffenseModeState::StateCanBeExecuted() {
  return EnemyState::StateCanBeExecuted() && !mustStop();
}

void EnemyWalkingInDeffenseModeState::OnUpdateState() {
  transform().translate(ek::Vec3{directionX * moveSpeed * world().clock().deltaTime(), 0, 0});
  float x = transform().position().x;
  // Equal limits switch the range test off. It runs after the move, so the enemy can end up to one
  // step outside.
  bool outOfRange = maxTempX != minTempX && (x < minTempX || x > maxTempX);
  if (mustStop() || outOfRange) finish();
}

void EnemyWalkingInDeffenseModeState::OnExitState() {
  if (EnemyBehaviour* owner = enemyBehaviour()) owner->targetToLook.reset();
}
