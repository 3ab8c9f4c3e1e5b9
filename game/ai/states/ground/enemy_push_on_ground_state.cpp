/*
 * Charges in stages handed over by flags. _WindUp holds the pose and then sets starrtPush, which
 * lets the update drive the body and start _Blow once. The direction is fixed on entry, so the
 * rush does not follow a hero who moves aside.
 */
#include "game/ai/states/ground/enemy_push_on_ground_state.h"

#include "engine/core/transform.h"
#include "game/ai/core/enemy_behaviour.h"

void EnemyPushOnGroundState::declareFields(ek::Fields& f) {
  EnemyState::declareFields(f);
  f("dashAnimation", dashAnimation)("feedbackAnimation", feedbackAnimation)("attackAnimation", attackAnimation)(
      "feedBackDuration", feedBackDuration)("dashDuration", dashDuration)("pushForce", pushForce)(
      "blockChecker", blockChecker)("combatObject", combatObject)("pushVisionState", pushVisionState);
}

void EnemyPushOnGroundState::OnEnterState() {
  startRoutine(_WindUp());
  starrtPush = startAttack = false;
  // Normalised in 2D although only x drives the rush: a hero 3 across and 4 up gives 0.6, so a
  // pushForce of 10 moves the enemy at 6 units/s. Without a hero the previous direction stays.
  if (ek::Transform* target = hero()) direction = (target->position().xy() - transform().position().xy()).normalized();
  if (EnemyBehaviour* owner = enemyBehaviour()) owner->SetRotationY(direction.x > 0 ? 0.0f : 180.0f);
}

ek::Routine EnemyPushOnGroundState::_WindUp() {
  if (EnemyBehaviour* owner = enemyBehaviour()) owner->PlayAnimation(feedbackAnimation);
  co_await ek::Wait(feedBackDuration);
  starrtPush = true;
  if (EnemyBehaviour* owner = enemyBehaviour()) owner->PlayAnimation(dashAnimation);
  if (CombatSystem2D::CombatGameObject* weapon = combatObject.get()) weapon->Attack();
}

void EnemyPushOnGroundState::OnUpdateState() {
  if (!starrtPush) return;
  if (wayBlocked(blockChecker)) finish();
  if (ek::RigidBody2D* rigidBody = body()) rigidBody->setVelocity({direction.x * pushForce, 0});
  // The update runs repeatedly during the rush; this flag keeps it from starting a second blow.
  if (!startAttack) {
    startAttack = true;
    startRoutine(_Blow());
  }
}

ek::Routine EnemyPushOnGroundState::_Blow() {
  co_await ek::Wait(dashDuration);
  if (EnemyBehaviour* owner = enemyBehaviour()) owner->PlayAnimation(attackAnimation);
}
