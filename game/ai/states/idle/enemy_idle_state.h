#pragma once
// Standing still. The idle state is also where every awake enemy goes when the hero dies.
// With a ground sensor it picks the standing or the hovering clip on entry.

#include <string>

#include "engine/core/object.h"
#include "game/ai/core/enemy_state.h"

class EnemyIdleState : public EnemyState {
  EK_COMPONENT(EnemyIdleState)
 public:
  std::string idleGround;
  std::string idleFly;
  ek::Handle<LayerChecker> groundChecker;

  void OnEnterState() override;
  void OnExitState() override {}
  void declareFields(ek::Fields& f) override;
};

EK_ENEMY_STATE(EnemyIdleStateOne, EnemyIdleState)
EK_ENEMY_STATE(EnemyIdleStateTwo, EnemyIdleState)

/// A plain state: its clip, sound and exit time do everything.
class EnemyAttackState : public EnemyState {
  EK_COMPONENT(EnemyAttackState)
 public:
  void OnEnterState() override {}
  void OnExitState() override {}
};
