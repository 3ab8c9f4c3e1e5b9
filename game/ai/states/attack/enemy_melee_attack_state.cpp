/*
 * Entry hands the weapon both timings in one Attack call, and the state keeps no timer of its own.
 * The optional shield change is paired: lowered on entry, raised on exit.
 */
#include "game/ai/states/attack/enemy_melee_attack_state.h"

#include "game/ai/core/enemy_behaviour.h"

void EnemyMeleeAttackState::declareFields(ek::Fields& f) {
  EnemyState::declareFields(f);
  f("enemyVision", enemyVision)("meeleWeapon", meeleWeapon)("delayActivation", delayActivation)(
      "weaponDurationActive", weaponDurationActive)("desactiveShield", desactiveShield);
}

bool EnemyMeleeAttackState::StateCanBeExecuted() {
  if (EnemyBehaviour* owner = enemyBehaviour()) owner->SetLookAtPlayer();
  return visionGate(enemyVision);
}

void EnemyMeleeAttackState::OnEnterState() {
  OnEnteredState();
  EnemyBehaviour* owner = enemyBehaviour();
  // Clears the previous look target before the strike; the hero is requested as the new one after
  // the weapon call.
  if (owner) owner->targetToLook.reset();
  if (CombatSystem2D::CombatMeeleGameObject* weapon = meeleWeapon.get()) weapon->Attack(delayActivation, weaponDurationActive);
  if (!owner) return;
  owner->SetLookAtPlayer();
  if (desactiveShield) owner->DesactivateShield();
}

void EnemyMeleeAttackState::OnExitState() {
  // Tests the same flag as entry, so a strike configured to leave the shield alone does not raise
  // it on the way out.
  if (desactiveShield)
    if (EnemyBehaviour* owner = enemyBehaviour()) owner->ActivateShield();
  OnExitStateExecuted();
}
