#pragma once
// Charge: a wind-up pose, then a rush at the hero along the ground with the weapon out,
// the blow's clip `dashDuration` into the rush; a wall ends it.

#include <string>

#include "engine/core/math.h"
#include "engine/core/object.h"
#include "game/ai/core/enemy_state.h"
#include "game/combat/combat_game_object.h"

class EnemyPushOnGroundState : public EnemyState {
  EK_COMPONENT(EnemyPushOnGroundState)
 public:
  std::string dashAnimation, feedbackAnimation, attackAnimation;
  float feedBackDuration = 0;  // s of wind-up
  float dashDuration = 0;      // s of rush before the blow's clip
  float pushForce = 0;         // rush speed, units/s
  ek::Handle<LayerChecker> blockChecker;
  ek::Handle<CombatSystem2D::CombatGameObject> combatObject;
  ek::Handle<LayerChecker> pushVisionState;
  bool starrtPush = false;
  bool startAttack = false;
  ek::Vec2 direction;

  bool StateCanBeExecuted() override { return !pushVisionState || pushVisionState->isTouching(); }
  void OnEnterState() override;
  void OnUpdateState() override;
  void OnExitState() override {}
  void declareFields(ek::Fields& f) override;

 private:
  ek::Routine _WindUp();
  ek::Routine _Blow();
};
