#pragma once
// Ground chase: runs along the ground to a point `chaseOfFset` short of the hero, on its own
// side, and never off a ledge or into a wall. Refuses (and a running chase finishes) when it
// is already there, when ground ends or a wall stands ahead, or when its vision loses the hero.

#include "engine/core/math.h"
#include "engine/core/object.h"
#include "game/ai/core/enemy_state.h"

class EnemyChasePlayerOnGroundState : public EnemyState {
  EK_COMPONENT(EnemyChasePlayerOnGroundState)
 public:
  ek::Handle<LayerChecker> fallChecker;
  ek::Handle<LayerChecker> blockChecker;
  ek::Handle<LayerChecker> enemyVision;
  float speed = 10;                 // units/s
  ek::Vec2 chaseOfFset{2, 0};       // stand-off from the hero
  ek::Vec2 chaseOfFsetMax{0, 0};    // x not 0: the stand-off x is drawn in [chaseOfFset.x, this]
  float minDistance = 0.3f;         // closer than this to the goal: nothing to chase
  bool canWalkInReverse = false;    // carried, not consulted

  // ---- run time ----
  float distance = 0;
  ek::Vec2 direction;
  ek::Vec3 currentOffset;
  ek::Vec3 _chaseOfFset;
  bool isUsingRigidbody = false;

  void OnEnterState() override;
  void OnUpdateState() override;
  bool StateCanBeExecuted() override;
  void OnExitState() override;
  void declareFields(ek::Fields& f) override;
  void report(nlohmann::json& entry) const override;
  void awake() override { _chaseOfFset = ek::Vec3{chaseOfFset}; }

 private:
  /// Recomputes direction and distance towards the goal; false without a hero.
  bool computeDirection();
};
