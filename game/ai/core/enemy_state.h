#pragma once
// One behaviour of an enemy (idle, chase, strike...). The states sit on the enemy's object
// next to its EnemyBehaviour, which keeps them in component order, starts one at a time and
// runs the current one each frame. A state may refuse to start (its own test, a cooldown, a
// once-only limit, a switch); the pickers then move on. Its exit time reports it finished,
// its restore time keeps the pickers away from it after it was left.

#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/physics/rigid_body_2d.h"
#include "game/player/sensors/layer_checker.h"

namespace ek {
class RigidBody2D;
class Transform;
}  // namespace ek
class EnemyBehaviour;

class EnemyState : public ek::Component {
 public:
  // ---- switches and timing (template data) ----
  bool stateInactive = false;        // never starts, not even when forced
  bool isCurrentState = false;
  bool initialState = false;         // the state ExecuteDefaultState starts
  bool onlyExternExecution = false;  // pickers skip it; only its trigger or a forced start run it
  std::vector<std::string> stateSfx;  // one may play on entry
  std::string animationClip;          // played on entry; empty keeps the current animation
  float stateExecuteDelay = 0;        // seconds between being chosen and being entered
  float stateExitTime = -1;           // seconds until it reports finished (<= 0: never)
  float stateExitTimeMax = -1;        // > 0: the exit time is drawn in [stateExitTime, this]
  float stateRestoreTime = -1;        // cooldown after leaving (<= 0: none)
  float stateRestoreTimeMax = -1;     // > 0: the cooldown is drawn in [stateRestoreTime, this]
  bool canBeExecutedOnce = false;
  bool wasExecuted = false;
  bool isBeingRestoring = false;  // the cooldown runs
  ek::Handle<ek::RigidBody2D> _rigidbody2D;
  ek::Handle<EnemyBehaviour> _enemyBehaviour;
  int executionTimes = 0;     // entries
  int tryExecutionTimes = 0;  // starts refused by StateCanBeExecuted

  /// The owner; looked up on the same object when not set yet.
  EnemyBehaviour* enemyBehaviour();

  // ---- what each kind of state supplies ----
  virtual void OnEnterState() = 0;
  /// True when the state wants to start itself now (asked every frame while not current).
  virtual bool ExecuteStateByTrigger() { return false; }
  virtual void OnUpdateState() {}
  virtual bool StateCanBeExecuted() { return !(canBeExecutedOnce && wasExecuted); }
  virtual void OnExitState() = 0;

  // ---- called by the owner ----
  /// Enters the state now, or after stateExecuteDelay; starts its exit timer.
  void OnExecuteState();
  /// Marks the state current (counts the entry, may play an entry sound) or not.
  void SetIsCurrentState(bool current);
  bool IsCurrentState() const { return isCurrentState; }
  /// Starts the cooldown after the state was left.
  void RestoreState();
  /// Asks the owner to force-start this state.
  void ExecuteState();

  void SetEnemyGameObject(EnemyBehaviour* behaviour);
  void SetRigidBody2D(ek::RigidBody2D* body) { _rigidbody2D = body; }
  const std::string& GetAnimationClip() const { return animationClip; }
  bool IsInactive() const { return stateInactive; }
  bool IsInitialState() const { return initialState; }
  void SetInitialState(bool initial) { initialState = initial; }
  bool WasExecuted() const { return wasExecuted; }
  bool CanBeExecutedOnce() const { return canBeExecutedOnce; }
  void SetCanBeExecutedOnce(bool once) { canBeExecutedOnce = once; }
  bool IsOnlyExternExecution() const { return onlyExternExecution; }
  bool StateIsBeingRestoring() const { return isBeingRestoring; }
  int GetExecutionTimes() const { return executionTimes; }
  int GetTryExecutionTimes() const { return tryExecutionTimes; }
  void TryExecuted() { ++tryExecutionTimes; }

  void declareFields(ek::Fields& f) override;
  void report(nlohmann::json& entry) const override;
  /// Runs the self-trigger while the state is not current.
  void update() override;

 protected:
  // Helpers for the concrete states.
  /// The hero's transform, or null when there is no hero.
  ek::Transform* hero() const;
  /// Reports the state finished to its owner.
  void finish();
  /// A state with no vision sensor may start; with one, only while it touches.
  static bool visionGate(const ek::Handle<LayerChecker>& vision);
  /// The enemy's body (cached on the first entry), or null.
  ek::RigidBody2D* body();
  /// Sign of the enemy's right vector along x: +1 facing right, -1 facing left.
  float facingSign() const;
  /// Ground ahead: true without a fall sensor; a present sensor finding nothing warns the
  /// owner (OnIsGoingToFall).
  bool groundAhead(const ek::Handle<LayerChecker>& fallChecker);
  /// A wall ahead: false without a block sensor; a touching one warns the owner (OnWayIsBlocked).
  bool wayBlocked(const ek::Handle<LayerChecker>& blockChecker);
  /// Turns the enemy the other way (through the owner's rotation).
  void turnAround();
  /// Moves the enemy: the body's velocity along x (keeping its y) when it has a body,
  /// else the transform by velocity x frame time.
  void moveAlong(ek::Vec2 velocity, bool keepVerticalVelocity = true);
  /// Appends a line to the owner's trace.
  void trace(const std::string& line, const char* function, const char* file, int line_);

 private:
  void beginExecution();
  void playClip();
  ek::Routine _ExecuteAfterDelay();
  ek::Routine _FinishAfter(float seconds);
  ek::Routine _Restore(float seconds);
  /// A time drawn in [low, high] when high > 0, else low.
  float drawTime(float low, float high);
};

/// Appends a trace line from inside a state or a behaviour, naming the function and file.
#define EK_ENEMY_TRACE(line) trace((line), __func__, __FILE__, __LINE__)

/// Declares a state class that only renames its base, so one enemy can carry several tuned
/// copies of a state, each known by its class name.
#define EK_ENEMY_STATE(Name, Base) \
  class Name : public Base {       \
    EK_COMPONENT(Name)             \
  };
