/*
 * Runs the shot as a routine started on entry: show the mark, wait, freeze the facing, hide the
 * mark, attack.
 */
#include "game/ai/states/ranged/enemy_one_shoot_state.h"

#include "game/ai/core/enemy_behaviour.h"

void EnemyOneShootState::declareFields(ek::Fields& f) {
  EnemyState::declareFields(f);
  f("feedbackObject", feedbackObject)("feedbackDuration", feedbackDuration)("canLookAtPlayer", canLookAtPlayer);
  f("enemyVision", enemyVision)("combatGameObject", combatGameObject);
}

void EnemyOneShootState::OnEnterState() {
  // The hook runs first, so an override can still change the fields that the turn and the routine
  // read.
  OnEnteredState();
  if (canLookAtPlayer)
    if (EnemyBehaviour* owner = enemyBehaviour()) owner->SetLookAtPlayer();
  startRoutine(_AimAndShoot());
}

ek::Routine EnemyOneShootState::_AimAndShoot() {
  if (ek::GameObject* mark = feedbackObject.get()) mark->setActive(true);
  co_await ek::Wait(feedbackDuration);
  // The aim freezes where it is: the enemy stops turning before the shot.
  if (canLookAtPlayer)
    if (EnemyBehaviour* owner = enemyBehaviour()) owner->targetToLook.reset();
  // Looked up again because a pointer kept across the wait could outlive its object.
  if (ek::GameObject* mark = feedbackObject.get()) mark->setActive(false);
  if (CombatSystem2D::CombatGameObject* weapon = combatGameObject.get()) weapon->Attack();
}
