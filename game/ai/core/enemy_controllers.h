#pragma once
// The policies with which enemy controllers choose their first state when they wake and the
// next one every awake frame. Each enemy kind is a controller class named after it that
// takes one of these policies (game/ai/enemies).

#include "game/ai/core/enemy_behaviour.h"

/// The initial state first, then the states in component order, wrapping.
class SequenceEnemyController : public EnemyBehaviour {
 public:
  void OnEnemyAwake() override { ExecuteDefaultState(); }
  void OnEnemyUpdate() override { TryExecuteNextState(); }
};

/// A random first state, then the states in component order.
class RandomStartSequenceEnemyController : public EnemyBehaviour {
 public:
  void OnEnemyAwake() override { ExecuteRandomState(); }
  void OnEnemyUpdate() override { TryExecuteNextState(); }
};

/// Random states, never the same one twice in a row.
class RandomEnemyController : public EnemyBehaviour {
 public:
  void OnEnemyAwake() override { ExecuteRandomState(); }
  void OnEnemyUpdate() override { TryExecuteRandomState(); }
};

/// The first state for ever, unless a state starts itself or a start is forced.
class FirstStateOnlyEnemyController : public EnemyBehaviour {
 public:
  void OnEnemyAwake() override { ExecuteDefaultState(); }
  void OnEnemyUpdate() override {}
};

/// The generic enemy: each choice random or in order, by two switches.
class EnemyController : public EnemyBehaviour {
  EK_COMPONENT(EnemyController)
 public:
  bool randomExecutionAwake = false;
  bool randomExecutionUpdate = false;

  void OnEnemyAwake() override {
    if (randomExecutionAwake) ExecuteRandomState();
    else ExecuteDefaultState();
  }
  void OnEnemyUpdate() override {
    if (randomExecutionUpdate) TryExecuteRandomState();
    else TryExecuteNextState();
  }
  void declareFields(ek::Fields& f) override {
    EnemyBehaviour::declareFields(f);
    f("randomExecutionAwake", randomExecutionAwake)("randomExecutionUpdate", randomExecutionUpdate);
  }
};

/// Wakes and takes damage but runs no state.
class ZombieController : public EnemyBehaviour {
  EK_COMPONENT(ZombieController)
 public:
  void OnEnemyAwake() override {}
  void OnEnemyUpdate() override {}
};

/// Declares an enemy kind's controller with one of the policies above.
#define EK_ENEMY_CONTROLLER(Name, Policy) \
  class Name : public Policy {            \
    EK_COMPONENT(Name)                    \
  };
