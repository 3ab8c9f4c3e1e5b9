// Ground movement: wall and ground checks, dropping through one-way platforms, running,
// crouching and facing.

#include "engine/core/world.h"
#include "engine/physics/capsule_collider_2d.h"
#include "engine/physics/collider_2d.h"
#include "engine/physics/platform_effector_2d.h"
#include "game/player/player_controller.h"
#include "game/player/sensors/layer_checker.h"

namespace {
constexpr float kColliderRestoreDelay = 0.4f;  // seconds the body stays off a dropped platform
constexpr float kRisingSpeed = 0.05f;   // units/s: faster than this upwards is not standing
constexpr float kOverlapTolerance = 0.05f;  // units the body may sink into a platform's top
}  // namespace

void PlayerController::CheckWall() { playerIsOnWall = touching(wallChecker); }

// A foot on a one-way platform counts only when the hero is on top of it. Passing up through
// it, the feet find its top while the body is still inside, and again just after the body has
// come out; neither is standing (a jump pressed there would be a second ground jump). A jump
// from the platform itself still leaves it as from any ground.
bool PlayerController::standsOn(const ek::Handle<LayerChecker>& foot) {
  if (!touching(foot)) return false;
  ek::Collider2D* platform = foot->colliderTouched.get();
  if (!platform || !platform->gameObject().getComponent<ek::PlatformEffector2D>()) return true;
  ek::CapsuleCollider2D* body = capsuleCollider2D.get();
  float bottom = body && body->isInSimulation()
                     ? body->bounds().min.y
                     : transform().position().y + standCapsuleData.offset.y - standCapsuleData.size.y / 2;
  if (bottom < platform->bounds().max.y - kOverlapTolerance) {
    platformRisenThrough = platform;
    return false;
  }
  if (velocity().y > kRisingSpeed && platformRisenThrough.get() == platform) return false;
  platformRisenThrough = nullptr;
  return true;
}

void PlayerController::CheckGround() {
  playerIsOnGround = standsOn(footA) || standsOn(footB);
  if (playerIsOnGround) startSliding = false;
}

bool PlayerController::IsEffectorGround() const {
  // What the feet found last; the sensors are not asked again.
  ek::GameObject* ground = footA ? footA->GetCollisionObject() : nullptr;
  if (!ground && footB) ground = footB->GetCollisionObject();
  return ground && ground->getComponent<ek::PlatformEffector2D>();
}

void PlayerController::HandleGetOffGround() {
  if (!playerIsGettingOffGround) {
    if (playerIsOnGround && IsEffectorGround() && movementDirection.y < 0 && jumpButtonPressed) {
      playerIsGettingOffGround = true;
      setColliderEnabled(false);
      startRoutine(RestoreCollider());
    }
    if (!playerIsGettingOffGround) return;
  }
  ek::Collider2D* collider = collider2D.get();
  if (canRestoreCollider && playerIsOnGround && collider && !collider->enabled()) {
    playerIsGettingOffGround = false;
    collider->setEnabled(true);
  }
}

ek::Routine PlayerController::RestoreCollider() {
  canRestoreCollider = false;
  co_await ek::Wait(kColliderRestoreDelay);
  canRestoreCollider = true;
}

void PlayerController::UpdateMovement() {
  if (!playerCanMove) return;
  setVelocity({movementDirection.x * speed, velocity().y});

  float facingX = transform().right().x;
  if ((facingX > 0 && touching(footA)) || (facingX < 0 && touching(footB)))
    lastPositionOnGround = transform().position().xy();

  bool crouchInput = movementDirection.y < 0 && movementDirection.x == 0;
  if (crouchInput && playerIsOnGround) {
    playAnimation(AnimationId::Crouch);
    playerIsCrouch = true;
    reshapeCapsule(crouchCapsuleData);
  }
  if (!playerIsOnGround || playerIsAttacking || isRestoringFromFall) return;
  // Up keeps whatever runs now (climbing decides); down alone keeps the crouch.
  if (movementDirection.y > 0 || crouchInput) return;

  reshapeCapsule(standCapsuleData);
  playerIsCrouch = false;
  playAnimation(velocity().x == 0 ? AnimationId::Idle : AnimationId::Run);
}

void PlayerController::UpdateLookDirection() {
  // The facing chosen last frame is applied first, so a turn shows one frame later.
  transform().setLocalEulerAngles(rotation);
  if (playerIsSliding || !canFlip || !playerCanLook) return;
  rotation.y = lastmovementDirection.x >= 0 ? 0.0f : 180.0f;
}
