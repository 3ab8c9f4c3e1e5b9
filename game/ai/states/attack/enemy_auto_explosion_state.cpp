/*
 * Runs a fuse: the first sensor touch starts one countdown routine, which bursts and then removes
 * the enemy. That routine ends in removal and never calls finish.
 */
#include "game/ai/states/attack/enemy_auto_explosion_state.h"

#include <set>

#include "engine/core/world.h"
#include "engine/physics/collider_2d.h"
#include "engine/physics/physics_2d.h"
#include "game/ai/core/enemy_behaviour.h"
#include "game/combat/damage_feedback_effect.h"
#include "game/combat/i_damage_reporter.h"

void EnemyAutoExplosionState::declareFields(ek::Fields& f) {
  EnemyState::declareFields(f);
  f("explosionPrefab", explosionPrefab)("awakeAnimation", awakeAnimation)("enemyActivationVision", enemyActivationVision)(
      "destroyDuration", destroyDuration)("explosionRadius", explosionRadius)("explosionDamage", explosionDamage)(
      "explosionTargets", explosionTargets);
}

void EnemyAutoExplosionState::OnUpdateState() {
  if (awakening || !touching(enemyActivationVision)) return;
  awakening = true;
  startRoutine(_Countdown());
}

ek::Routine EnemyAutoExplosionState::_Countdown() {
  EnemyBehaviour* owner = enemyBehaviour();
  if (owner) owner->PlayAnimation(awakeAnimation);
  // Owner and effect may both be missing; the fuse still runs, only without the blink.
  CombatSystem2D::DamageFeedbackEffect* blink = owner ? owner->GetDamageFeedbackEffect() : nullptr;
  if (blink) blink->PlayBlinkDamageEffect();
  co_await ek::Wait(destroyDuration);
  if (blink) blink->StopBlinkDamageEffect();
  // Must come before destroy, since burst still reads this enemy's position to place the effect
  // and find its targets.
  burst();
  world().destroy(&gameObject());
}

void EnemyAutoExplosionState::burst() {
  EnemyBehaviour* owner = enemyBehaviour();
  ek::Vec2 center = owner ? owner->GetMassCenter() : transform().position().xy();
  if (!explosionPrefab.empty()) world().instantiate(explosionPrefab, ek::Vec3{center});
  // Each receiver is hurt once, however many of its colliders the burst covers.
  std::set<CombatSystem2D::IDamageReporter*> hurt;
  for (ek::Collider2D* collider : ek::Physics2D::overlapCircleAll(center, explosionRadius, explosionTargets)) {
    // Colliders on one rigidbody resolve to that body's object, so they lead to the same receiver.
    ek::GameObject* target = collider->attachedRigidbody() ? &collider->attachedRigidbody()->gameObject() : &collider->gameObject();
    CombatSystem2D::IDamageReporter* receiver = CombatSystem2D::DamageReporterOf(target);
    // insert reports true only for a new receiver: three colliders of one target at 20 damage cost
    // it 20, not 60.
    if (receiver && hurt.insert(receiver).second) receiver->TakeDamage(explosionDamage);
  }
}
