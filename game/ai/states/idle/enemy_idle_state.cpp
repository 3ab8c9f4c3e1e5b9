/*
 * Chooses the idle clip once, on entry, from whether the ground sensor touches at that moment.
 */
#include "game/ai/states/idle/enemy_idle_state.h"

#include "game/ai/core/enemy_behaviour.h"
#include "game/player/sensors/layer_checker.h"

void EnemyIdleState::declareFields(ek::Fields& f) {
  EnemyState::declareFields(f);
  f("idleGround", idleGround)("idleFly", idleFly)("groundChecker", groundChecker);
}

void EnemyIdleState::OnEnterState() {
  LayerChecker* ground = groundChecker.get();
  // Without a sensor no clip is requested here.
  if (!ground) return;
  if (EnemyBehaviour* owner = enemyBehaviour()) owner->PlayAnimation(ground->isTouching() ? idleGround : idleFly);
}
