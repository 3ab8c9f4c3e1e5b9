#pragma once
// Vertical chase along a wall: climbs to a point `offsetY` short of the hero's height, only
// while the wall sensor finds a wall and nothing blocks above or below.

#include "engine/core/math.h"
#include "engine/core/object.h"
#include "game/ai/core/enemy_state.h"

class EnemyClimbState : public EnemyState {
  EK_COMPONENT(EnemyClimbState)
 public:
  ek::Handle<LayerChecker> upBlockChecker;
  ek::Handle<LayerChecker> downBlockChecker;
  ek::Handle<LayerChecker> wallChecker;
  ek::Handle<LayerChecker> enemyVision;
  float speed = 10;
  float offsetY = 2;
  float minDistance = 0.3f;
  bool canWalkInReverse = false;  // carried, not consulted
  bool canLookAtPlayer = false;

  float distance = 0;
  ek::Vec2 direction;
  float currentOffsetY = 0;
  bool isUsingRigidbody = false;

  void OnEnterState() override;
  void OnUpdateState() override;
  bool StateCanBeExecuted() override;
  void OnExitState() override;
  void declareFields(ek::Fields& f) override;

 private:
  bool computeDirection();
};
