#pragma once
// A single shot from the enemy's ranged weapon: on entry the enemy may turn to the hero and
// shows its aiming mark for `feedbackDuration`; then its facing freezes, the mark goes and the
// weapon is told to attack. The state never finishes by itself (its exit time ends it).

#include "engine/core/game_object.h"
#include "engine/core/object.h"
#include "game/ai/core/enemy_state.h"
#include "game/combat/combat_game_object.h"

class EnemyOneShootState : public EnemyState {
  EK_COMPONENT(EnemyOneShootState)
 public:
  /// A child shown while the enemy aims; optional.
  ek::Handle<ek::GameObject> feedbackObject;
  float feedbackDuration = 0.2f;  // seconds of aiming
  bool canLookAtPlayer = false;
  ek::Handle<LayerChecker> enemyVision;
  /// The enemy's ranged weapon.
  ek::Handle<CombatSystem2D::CombatGameObject> combatGameObject;

  bool StateCanBeExecuted() override { return visionGate(enemyVision); }
  void OnEnterState() override;
  void OnExitState() override {}
  /// Per-enemy hook at entry.
  virtual void OnEnteredState() {}
  void declareFields(ek::Fields& f) override;

 private:
  ek::Routine _AimAndShoot();
};
EK_ENEMY_STATE(EnemyOneShootAttackStateOne, EnemyOneShootState)
EK_ENEMY_STATE(EnemyOneShootAttackStateTwo, EnemyOneShootState)
EK_ENEMY_STATE(EnemyOneShootAttackStateOneThree, EnemyOneShootState)
