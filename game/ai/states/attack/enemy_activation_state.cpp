/*
 * Waits for a first touch, then lets one routine play the clip, time it and finish the state.
 */
#include "game/ai/states/attack/enemy_activation_state.h"

#include "game/ai/core/enemy_behaviour.h"

void EnemyActivationState::declareFields(ek::Fields& f) {
  EnemyState::declareFields(f);
  f("awakeAnimation", awakeAnimation)("enemyActivationVision", enemyActivationVision)("awakeDuration", awakeDuration);
}

void EnemyActivationState::OnUpdateState() {
  if (awakening || !touching(enemyActivationVision)) return;
  // Raised before the wait begins, so later updates return early instead of starting a second
  // routine.
  awakening = true;
  startRoutine(_Awake());
}

ek::Routine EnemyActivationState::_Awake() {
  if (EnemyBehaviour* owner = enemyBehaviour()) owner->PlayAnimation(awakeAnimation);
  co_await ek::Wait(awakeDuration);
  finish();
}
