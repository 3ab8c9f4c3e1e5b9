#pragma once
// A melee strike: on entry the enemy's weapon opens its hit zone after `delayActivation` for
// `weaponDurationActive`; a shielded enemy may lower its shield for the strike. The state
// never finishes by itself (its exit time ends it).

#include "engine/core/object.h"
#include "game/ai/core/enemy_state.h"
#include "game/combat/combat_meele_game_object.h"

class EnemyMeleeAttackState : public EnemyState {
  EK_COMPONENT(EnemyMeleeAttackState)
 public:
  ek::Handle<LayerChecker> enemyVision;
  ek::Handle<CombatSystem2D::CombatMeeleGameObject> meeleWeapon;
  float delayActivation = 0.1f;
  float weaponDurationActive = 0.2f;
  bool desactiveShield = false;  // lower the shield while striking

  bool StateCanBeExecuted() override;
  void OnEnterState() override;
  void OnExitState() override;
  /// Per-enemy hooks around entry and exit.
  virtual void OnEnteredState() {}
  virtual void OnExitStateExecuted() {}
  void declareFields(ek::Fields& f) override;
};
EK_ENEMY_STATE(EnemyMeleeAttackStateOne, EnemyMeleeAttackState)
EK_ENEMY_STATE(EnemyMeleeAttackStateTwo, EnemyMeleeAttackState)
EK_ENEMY_STATE(EnemyMeleeAttackStateThree, EnemyMeleeAttackState)
