/*
 * Supplies what enemy states share: their life cycle, timers, cooldown, sensor checks and
 * movement. A state that triggers itself asks its owner to force it; once started, OnExecuteState
 * waits out the optional delay, plays the clip, arms the exit timer and calls OnEnterState. The
 * end is reported to the owner through finish, and RestoreState begins the cooldown.
 * isCurrentState ties these together, since a routine that wakes after its state was left checks
 * it and does nothing.
 */
#include "game/ai/core/enemy_state.h"

#include "engine/core/world.h"
#include "engine/physics/rigid_body_2d.h"
#include "game/ai/core/enemy_behaviour.h"
#include "game/ai/core/enemy_world.h"
#include "game/audio/sfx.h"
#include "game/player/sensors/layer_checker.h"

namespace {
// Entry sounds play on a draw above 0 from this range: two chances in four and a half.
constexpr float kSfxDrawMin = -2.5f;
constexpr float kSfxDrawMax = 2.0f;
}  // namespace

// Looked up on first use and kept; the search is repeated while the handle is empty, and the
// result can be null, so callers check it.
EnemyBehaviour* EnemyState::enemyBehaviour() {
  if (!_enemyBehaviour) _enemyBehaviour = gameObject().getComponent<EnemyBehaviour>();
  return _enemyBehaviour.get();
}

void EnemyState::SetEnemyGameObject(EnemyBehaviour* behaviour) { _enemyBehaviour = behaviour; }

void EnemyState::declareFields(ek::Fields& f) {
  f("stateInactive", stateInactive)("isCurrentState", isCurrentState)("initialState", initialState)(
      "onlyExternExecution", onlyExternExecution)("stateSfx", stateSfx)("animationClip", animationClip)(
      "stateExecuteDelay", stateExecuteDelay)("stateExitTime", stateExitTime)("stateExitTimeMax", stateExitTimeMax)(
      "stateRestoreTime", stateRestoreTime)("stateRestoreTimeMax", stateRestoreTimeMax)(
      "canBeExecutedOnce", canBeExecutedOnce)("wasExecuted", wasExecuted);
}

void EnemyState::report(nlohmann::json& entry) const {
  // One entry per state under "states", so the states of one enemy do not overwrite each other.
  nlohmann::json& state = entry["states"][className()];
  state["current"] = isCurrentState;
  state["executionTimes"] = executionTimes;
  if (tryExecutionTimes) state["refusals"] = tryExecutionTimes;
  if (isBeingRestoring) state["restoring"] = true;
}

void EnemyState::update() {
  // The trigger is not even evaluated while the state is current, so it cannot restart itself from
  // here.
  if (!isCurrentState && ExecuteStateByTrigger()) ExecuteState();
}

void EnemyState::ExecuteState() {
  if (EnemyBehaviour* owner = enemyBehaviour()) owner->ForceExecutionState(this);
}

float EnemyState::drawTime(float low, float high) {
  // A maximum of 0 or less means a fixed time: low 2 with high 0 gives 2, while high 3 draws
  // between 2 and 3.
  return high > 0 ? world().random().range(low, high) : low;
}

void EnemyState::playClip() {
  if (!animationClip.empty())
    if (EnemyBehaviour* owner = enemyBehaviour()) owner->PlayAnimation(animationClip);
}

void EnemyState::OnExecuteState() {
  if (stateExecuteDelay <= 0) {
    playClip();
    beginExecution();
    OnEnterState();
  } else {
    startRoutine(_ExecuteAfterDelay());
  }
}

ek::Routine EnemyState::_ExecuteAfterDelay() {
  co_await ek::Wait(stateExecuteDelay);
  // Left during the delay: the clip stays silent, the exit timer is not armed and wasExecuted is
  // not set by this start.
  if (!isCurrentState) co_return;
  beginExecution();
  playClip();
  OnEnterState();
}

void EnemyState::beginExecution() {
  wasExecuted = true;
  // The timer counts from the end of the start delay: a delay of 1 and an exit time of 2 finish
  // about 3 seconds after the start. With 0 there is no timer, and the state runs until something
  // else finishes or replaces it.
  if (stateExitTime > 0) {
    float seconds = drawTime(stateExitTime, stateExitTimeMax);
    EK_ENEMY_TRACE(std::string(className()) + " finishes in " + std::to_string(seconds) + " s");
    startRoutine(_FinishAfter(seconds));
  }
}

ek::Routine EnemyState::_FinishAfter(float seconds) {
  co_await ek::Wait(seconds);
  if (!isCurrentState) co_return;
  finish();
  EK_ENEMY_TRACE(std::string(className()) + " exit time is over");
}

void EnemyState::SetIsCurrentState(bool current) {
  isCurrentState = current;
  if (!current) return;
  if (!_rigidbody2D) _rigidbody2D = gameObject().getComponent<ek::RigidBody2D>();
  ++executionTimes;
  if (world().random().range(kSfxDrawMin, kSfxDrawMax) > 0) PlaySfx(stateSfx);
}

void EnemyState::RestoreState() {
  // A negative time clears the cooldown flag at once, zero leaves it alone, and a positive time
  // starts a cooldown unless one is already running.
  if (stateRestoreTime < 0) {
    isBeingRestoring = false;
    return;
  }
  if (isBeingRestoring || stateRestoreTime <= 0) return;
  startRoutine(_Restore(drawTime(stateRestoreTime, stateRestoreTimeMax)));
}

ek::Routine EnemyState::_Restore(float seconds) {
  isBeingRestoring = true;
  co_await ek::Wait(seconds);
  isBeingRestoring = false;
}

ek::Transform* EnemyState::hero() const { return enemy_world::heroTransform(); }

void EnemyState::finish() {
  // A state that has been left (its routine outlived it) must not end its successor.
  if (!isCurrentState) return;
  if (EnemyBehaviour* owner = enemyBehaviour()) owner->StateFinished();
}

bool EnemyState::visionGate(const ek::Handle<LayerChecker>& vision) {
  LayerChecker* sensor = vision.get();
  // A state without a sensor is not held back: the gate counts as open.
  return !sensor || sensor->isTouching();
}

ek::RigidBody2D* EnemyState::body() {
  if (!_rigidbody2D) _rigidbody2D = gameObject().getComponent<ek::RigidBody2D>();
  return _rigidbody2D.get();
}

// At yaw 0 the right axis points along +x and gives 1; at yaw 180 it points along -x and gives -1.
float EnemyState::facingSign() const { return ek::sign(transform().right().x); }

void EnemyState::trace(const std::string& line, const char* function, const char* file, int line_) {
  if (EnemyBehaviour* owner = enemyBehaviour()) owner->AppendLog(line, function, file, line_);
}

bool EnemyState::groundAhead(const ek::Handle<LayerChecker>& fallChecker) {
  LayerChecker* checker = fallChecker.get();
  // No checker counts as ground, so the state can move on. With a checker that touches nothing,
  // each call also warns the controller.
  if (!checker) return true;
  if (checker->isTouching()) return true;
  if (EnemyBehaviour* owner = enemyBehaviour()) owner->OnIsGoingToFall();
  return false;
}

bool EnemyState::wayBlocked(const ek::Handle<LayerChecker>& blockChecker) {
  LayerChecker* checker = blockChecker.get();
  // No checker means no wall, and the controller is warned only when one is touched.
  if (!checker || !checker->isTouching()) return false;
  if (EnemyBehaviour* owner = enemyBehaviour()) owner->OnWayIsBlocked();
  return true;
}

void EnemyState::turnAround() {
  EnemyBehaviour* owner = enemyBehaviour();
  if (!owner) return;
  // Yaw 0 and 360 are the same direction, and the angle read back may be either. Any other yaw
  // counts as left and turns to 0.
  bool facingRight = ek::approximately(transform().eulerAngles().y, 0) || ek::approximately(transform().eulerAngles().y, 360);
  // Goes through the owner's rotation because its update writes that field to the transform and
  // would undo a turn made on the transform alone.
  owner->SetRotationY(facingRight ? 180.0f : 0.0f);
  // Applied at once, so sensors read this frame already look the new way.
  transform().setEulerAngles(owner->rotation);
  EK_ENEMY_TRACE(facingRight ? "turns left" : "turns right");
}

void EnemyState::moveAlong(ek::Vec2 velocity, bool keepVerticalVelocity) {
  if (ek::RigidBody2D* rigidBody = body()) {
    // Keeping the body's own vertical speed lets a walking enemy go on falling; otherwise
    // velocity.y replaces it.
    rigidBody->setVelocity({velocity.x, keepVerticalVelocity ? rigidBody->velocity().y : velocity.y});
  } else {
    // Without a body the step is scaled by the frame time: a speed of 3 over 0.02 seconds moves
    // 0.06. keepVerticalVelocity has no effect here.
    transform().translate(ek::Vec3{velocity * world().clock().deltaTime()});
  }
}
