/*
 * Carries the enemy to the hero and strikes, in two variants with one pattern: a gate on vision
 * and distance, an entry that prepares the move, updates that watch for the moment to strike, and
 * a routine that delivers the blow, waits and finishes. Flags keep that routine from starting
 * twice. Exit resets the body because another state may cut in midway.
 */
#include "game/ai/states/attack/enemy_lunge_attack_states.h"

#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "game/ai/core/enemy_behaviour.h"
#include "game/camera/camera_controller.h"

// ---- dash attack -------------------------------------------------------------------------------

void EnemyDashAttackState::declareFields(ek::Fields& f) {
  EnemyState::declareFields(f);
  f("dashAnimation", dashAnimation)("attackAnimation", attackAnimation)("dashSpeed", dashSpeed)(
      "minDistance", minDistance)("meeleWeapon", meeleWeapon)("enemyVision", enemyVision)(
      "attackDuration", attackDuration)("delayActivation", delayActivation)("weaponDurationActive", weaponDurationActive)(
      "mustCheckBoundaries", mustCheckBoundaries);
}

// A missing hero counts as distance 0: with the default minDistance of 0.4 that refuses a start
// and ends a dash already under way.
float EnemyDashAttackState::distanceToHero() const {
  ek::Transform* target = hero();
  return target ? ek::Vec2::distance(target->position().xy(), transform().position().xy()) : 0.0f;
}

bool EnemyDashAttackState::StateCanBeExecuted() {
  distance = distanceToHero();
  return visionGate(enemyVision) && distance > minDistance;
}

void EnemyDashAttackState::OnEnterState() {
  // Runs before position and direction are read, so an override can still affect both.
  OnEnteredState();
  isUsingRigidBody = body() != nullptr;
  CameraController* camera = CameraController::instance();
  boundaryData = mustCheckBoundaries && camera ? camera->GetBoundaryData() : nullptr;
  ek::Vec2 own = transform().position().xy();
  // True only when boundaryData was taken from a camera just above, so camera cannot be null in
  // this branch.
  if (outOfBoundaries())
    direction = (camera->transform().position().xy() - own).normalized();
  else if (ek::Transform* target = hero())
    direction = (target->position().xy() - own).normalized();
  if (EnemyBehaviour* owner = enemyBehaviour()) owner->SetLookAtPlayer();
}

bool EnemyDashAttackState::outOfBoundaries() const {
  if (!mustCheckBoundaries || !boundaryData) return false;
  ek::Vec2 own = transform().position().xy();
  return boundaryData->OutOfBoundaries(own.x, own.y);
}

void EnemyDashAttackState::OnUpdateState() {
  if (IsFinishingDashingAttack) return;
  ek::RigidBody2D* rigidBody = body();
  // Done once, on the first update: the body stays kinematic for the whole dash, so gravity does
  // not bend the straight path.
  if (!IsDoingDashingAttack) {
    IsDoingDashingAttack = true;
    if (rigidBody) rigidBody->setIsKinematic(true);
  }
  if (EnemyBehaviour* owner = enemyBehaviour()) owner->PlayAnimation(dashAnimation);
  distance = distanceToHero();
  if (rigidBody)
    rigidBody->setVelocity(direction * dashSpeed);
  else
    transform().translate(ek::Vec3{direction * (dashSpeed * world().clock().deltaTime())});
  if (distance < minDistance || outOfBoundaries()) startRoutine(_FinishDash());
}

ek::Routine EnemyDashAttackState::_FinishDash() {
  if (CombatSystem2D::CombatMeeleGameObject* weapon = meeleWeapon.get()) weapon->Attack(delayActivation, weaponDurationActive);
  // Makes OnUpdateState return early, so the dash neither moves on nor strikes twice during the
  // wait.
  IsFinishingDashingAttack = true;
  if (EnemyBehaviour* owner = enemyBehaviour()) owner->PlayAnimation(attackAnimation);
  if (ek::RigidBody2D* rigidBody = body()) {
    rigidBody->setIsKinematic(false);
    rigidBody->setVelocity({});
  }
  // By default the weapon's 0.1 s delay and 0.2 s active time add up to 0.3 s, inside this 0.4 s
  // wait.
  co_await ek::Wait(attackDuration);
  // A blow cut short by another state must not report that state finished.
  if (isCurrentState) finish();
  IsFinishingDashingAttack = IsDoingDashingAttack = false;
}

void EnemyDashAttackState::OnExitState() {
  // Needed although _FinishDash does the same: a dash cut short before the blow would leave the
  // body kinematic and moving.
  if (ek::RigidBody2D* rigidBody = body()) {
    rigidBody->setIsKinematic(false);
    rigidBody->setVelocity({});
  }
  // A dash cut short by another state must not leave the next one half-finished.
  IsFinishingDashingAttack = IsDoingDashingAttack = false;
  if (EnemyBehaviour* owner = enemyBehaviour()) owner->targetToLook.reset();
  OnExitStateExecuted();
}

// ---- jump attack -------------------------------------------------------------------------------

void EnemyJumpAttackState::declareFields(ek::Fields& f) {
  EnemyState::declareFields(f);
  f("jumpAnimation", jumpAnimation)("attackAnimation", attackAnimation)("jumpForce", jumpForce)(
      "meeleWeapon", meeleWeapon)("groundChecker", groundChecker)("enemyVision", enemyVision)(
      "maxDistanceToJump", maxDistanceToJump)("attackDuration", attackDuration)("delayActivation", delayActivation)(
      "weaponDurationActive", weaponDurationActive)("attackAtHighestPoint", attackAtHighestPoint);
}

bool EnemyJumpAttackState::StateCanBeExecuted() {
  ek::Transform* target = hero();
  distance = target ? ek::Vec2::distance(target->position().xy(), transform().position().xy()) : 0.0f;
  return visionGate(enemyVision) && distance < maxDistanceToJump;
}

void EnemyJumpAttackState::OnEnterState() {
  // Cleared on entry because exit leaves them as they are; a stale isJumping would take the ground
  // under the enemy for a landing before the leap.
  isJumping = isFinishingJumping = false;
  OnEnteredState();
  isUsingRigidBody = body() != nullptr;
  if (EnemyBehaviour* owner = enemyBehaviour()) owner->SetLookAtPlayer();
  if (!attackAtHighestPoint) startRoutine(_Leap());
}

ek::Routine EnemyJumpAttackState::_Leap() {
  if (EnemyBehaviour* owner = enemyBehaviour()) owner->PlayAnimation(jumpAnimation);
  // Only x is mirrored: a sign of -1 turns a force of (5, 8) into (-5, 8).
  if (ek::RigidBody2D* rigidBody = body())
    rigidBody->addForce(ek::Vec2{facingSign() * jumpForce.x, jumpForce.y}, ek::ForceMode2D::Impulse);
  // The ground sensor may still touch just after take-off; without this pause OnUpdateState could
  // strike at once. A landing within the 0.6 s is noticed only after it has passed.
  co_await ek::Wait(kAirborneAfter);
  isJumping = true;
}

void EnemyJumpAttackState::OnUpdateState() {
  if (isJumping && !isFinishingJumping && touching(groundChecker)) {
    isFinishingJumping = true;
    startRoutine(_LandingBlow());
  }
}

ek::Routine EnemyJumpAttackState::_LandingBlow() {
  if (CombatSystem2D::CombatMeeleGameObject* weapon = meeleWeapon.get()) weapon->Attack(delayActivation, weaponDurationActive);
  if (EnemyBehaviour* owner = enemyBehaviour()) owner->PlayAnimation(attackAnimation);
  settleBody();
  co_await ek::Wait(attackDuration);
  if (isCurrentState) finish();
  isFinishingJumping = IsFinishingDashingAttack = IsDoingDashingAttack = false;
}

// Shared by landing and exit; a second call in a row changes nothing. Gravity is set to 1, not to
// a remembered value, so a different scale is lost here.
void EnemyJumpAttackState::settleBody() {
  if (ek::RigidBody2D* rigidBody = body()) {
    rigidBody->setIsKinematic(false);
    rigidBody->setVelocity({});
    rigidBody->setGravityScale(1);
  }
}

void EnemyJumpAttackState::OnExitState() {
  settleBody();
  if (EnemyBehaviour* owner = enemyBehaviour()) owner->targetToLook.reset();
  // Called last, so an override sees the body settled and the look target cleared.
  OnExitStateExecuted();
}
