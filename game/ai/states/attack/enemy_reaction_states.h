#pragma once
// States held by their clip and exit time alone: the hurt reaction a hit force-starts, the
// shield pose and the stomp (bosses give the stomp its behaviour).

#include "game/ai/core/enemy_state.h"

class EnemyHurtState : public EnemyState {
  EK_COMPONENT(EnemyHurtState)
 public:
  void OnEnterState() override {}
  void OnExitState() override {}
};
EK_ENEMY_STATE(EnemyHurtStateOne, EnemyHurtState)

class EnemyActivateShieldState : public EnemyState {
  EK_COMPONENT(EnemyActivateShieldState)
 public:
  void OnEnterState() override {}
  void OnExitState() override {}
};

class EnemyStompAttackState : public EnemyState {
  EK_COMPONENT(EnemyStompAttackState)
 public:
  void OnEnterState() override {}
  void OnExitState() override {}
};

/// Plays its clip until its exit time (a rise, an alert, a pose).
class EnemyChangeAnimationState : public EnemyState {
  EK_COMPONENT(EnemyChangeAnimationState)
 public:
  void OnEnterState() override {}
  void OnExitState() override {}
};
