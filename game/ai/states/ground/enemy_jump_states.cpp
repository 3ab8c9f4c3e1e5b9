/*
 * Two separate states share one pattern: a routine applies the impulse and times the flight, while
 * the update watches the ground sensor. Flags set by the routine tell the update when ground
 * contact may count as a landing, since the sensor can still touch at take-off. The single jump
 * then finishes, whereas the patrol clears its flags and hops again.
 */
#include "game/ai/states/ground/enemy_jump_states.h"

#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "engine/physics/rigid_body_2d.h"
#include "game/ai/core/enemy_behaviour.h"
#include "game/player/sensors/layer_checker.h"

// ---- single jump -------------------------------------------------------------------------------

void EnemyJumpState::declareFields(ek::Fields& f) {
  EnemyState::declareFields(f);
  f("jumpForce", jumpForce)("jumpForceDuration", jumpForceDuration)("groundChecker", groundChecker);
}

void EnemyJumpState::OnEnterState() {
  if (EnemyBehaviour* owner = enemyBehaviour()) owner->targetToLook.reset();
  // Recorded before a body is added, because removeLentBody relies on it to tell a lent body from
  // the enemy's own.
  hadRigidBody2D = gameObject().getComponent<ek::RigidBody2D>() != nullptr;
  if (!hadRigidBody2D) SetRigidBody2D(gameObject().addComponent<ek::RigidBody2D>());
  startRoutine(_Jump());
}

ek::Routine EnemyJumpState::_Jump() {
  isJumping = false;
  co_await ek::Wait(kTakeOffDelay);
  ek::RigidBody2D* rigidBody = body();
  if (!rigidBody) rigidBody = gameObject().addComponent<ek::RigidBody2D>();
  rigidBody->addForce(ek::Vec2{facingSign() * jumpForce.x, jumpForce.y}, ek::ForceMode2D::Impulse);
  // Landing counts from 0.7 s after entry: 0.1 s before the impulse and 0.6 s after it. Without
  // this pause, contact at take-off would end the jump at once.
  co_await ek::Wait(kAirborneAfter);
  isJumping = true;
}

void EnemyJumpState::OnUpdateState() {
  if (!isJumping || !touching(groundChecker)) return;
  removeLentBody();
  finish();
}

void EnemyJumpState::OnExitState() {
  isJumping = false;
  removeLentBody();
}

// Runs on landing and again on exit, so an interrupted jump gives up its lent body too. The cached
// handle is reset so that it does not outlive that body.
void EnemyJumpState::removeLentBody() {
  if (hadRigidBody2D) return;
  if (ek::RigidBody2D* lent = gameObject().getComponent<ek::RigidBody2D>()) world().destroy(lent);
  _rigidbody2D.reset();
}

// ---- hopping patrol ----------------------------------------------------------------------------

void EnemyJumpRightLeftState::declareFields(ek::Fields& f) {
  EnemyState::declareFields(f);
  f("idleAnimation", idleAnimation)("jumpAnimation", jumpAnimation)("waitDuration", waitDuration)(
      "jumpForce", jumpForce)("blockChecker", blockChecker)("fallChecker", fallChecker)(
      "groundChecker", groundChecker)("jumpDuration", jumpDuration);
}

void EnemyJumpRightLeftState::OnEnterState() {
  finishJump = isJumping = startedJumping = false;
  if (EnemyBehaviour* owner = enemyBehaviour()) owner->PlayAnimation(idleAnimation);
  body();
}

void EnemyJumpRightLeftState::OnUpdateState() {
  if (!isJumping) {
    bool blocked = wayBlocked(blockChecker);
    // Turning comes before the hop because the impulse follows the facing. Ledges are ignored once
    // a hop has started, as there is no ground ahead in mid-air, but walls still turn the enemy
    // until isJumping is set.
    if (blocked || (!groundAhead(fallChecker) && !startedJumping)) turnAround();
    if (!startedJumping) startRoutine(_Hop());
    if (!isJumping) return;
  }
  bool onGround = !groundChecker || groundChecker->isTouching();
  EnemyBehaviour* owner = enemyBehaviour();
  // Needs both ground contact and the end of the routine's waits. Clearing the two flags lets the
  // next update start another hop.
  if (onGround && finishJump) {
    if (owner) owner->PlayAnimation(idleAnimation);
    isJumping = startedJumping = false;
  } else if (isJumping && onGround) {
    if (owner) owner->PlayAnimation(idleAnimation);
  }
}

ek::Routine EnemyJumpRightLeftState::_Hop() {
  startedJumping = true;
  finishJump = false;
  if (EnemyBehaviour* owner = enemyBehaviour()) owner->PlayAnimation(jumpAnimation);
  if (ek::RigidBody2D* rigidBody = body())
    rigidBody->addForce(ek::Vec2{facingSign() * jumpForce.x, jumpForce.y}, ek::ForceMode2D::Impulse);
  co_await ek::Wait(jumpDuration);
  isJumping = true;
  // This wait follows jumpDuration directly, not the touchdown. With the defaults the next hop can
  // start 0.9 s after the impulse at the earliest, or later if the enemy is still in the air.
  co_await ek::Wait(waitDuration);
  finishJump = true;
}

void EnemyJumpRightLeftState::OnExitState() {
  if (ek::RigidBody2D* rigidBody = body()) rigidBody->setVelocity({});
}
