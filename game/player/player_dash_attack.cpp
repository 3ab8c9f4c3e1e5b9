// The dash attack: airborne with a dash target in reach, the attack button turns the hero
// into a homing lunge (kinematic and immune), ended by a slash and a small hop when the
// target is reached, lost, or the hero lands. A safety routine frees the hero if no ending
// comes within 2 s.

#include <cmath>

#include "engine/core/world.h"
#include "engine/physics/rigid_body_2d.h"
#include "game/audio/sfx.h"
#include "game/combat/sword_controller.h"
#include "game/player/player_controller.h"
#include "game/player/sensors/dash_checker.h"

namespace {
constexpr float kRadiansToDegrees = 57.29578f;
constexpr float kReachDistance = 0.24f;  // units: closer than this the lunge ends
constexpr float kFinishSlashDelay = 0.1f;
constexpr float kFinishSlashWindow = 0.3f;
constexpr float kFinishSlashDuration = 0.1f;  // seconds hanging without gravity
constexpr float kFinishHopDuration = 0.14f;
constexpr float kSafetyDelay = 2;
}  // namespace

void PlayerController::SetSpriteHolderRotationZ(float degrees) {
  if (ek::GameObject* holder = spriteHolder.get()) holder->transform().setLocalEulerAngles({0, 0, degrees});
}

void PlayerController::HandleDashAttack() {
  if (playerIsFinishingDashingAttack) return;
  DashChecker* checker = dashChecker.get();
  if (!checker) return;

  if (checker->canDoADash && !playerIsAttacking && !playerIsDoingDashingAttack && attackButtonPressed) {
    playerCanMove = canAttack = playerCanLook = playerCanClimbOnWall = false;
    playerIsDoingDashingAttack = true;
    setKinematic(true);
    startRoutine(OnExitDash());
  }
  if (!playerIsDoingDashingAttack) return;

  if (checker->canDoADash) {
    ek::Vec2 d = checker->GetDirection();
    float angle = std::atan2(d.y, d.x) * kRadiansToDegrees;
    if (rotation.y == 180) angle += d.y < 0 ? deltaRotationZ : -deltaRotationZ;
    SetSpriteHolderRotationZ(angle);
    playAnimation(AnimationId::DashUp);
    setVelocity(d.normalized() * dashSpeed);
  }

  bool lost = !checker->canDoADash;
  bool reached = checker->GetDistance() < kReachDistance;
  if (lost || reached || playerIsOnGround) {
    ek::logInfo("dash attack ends: target lost ", lost, ", reached ", reached, ", landed ", playerIsOnGround);
    startRoutine(FinishDashAttack());
  }
}

ek::Routine PlayerController::FinishDashAttack() {
  if (DashChecker* checker = dashChecker.get()) checker->DesactivateCurrentObject();
  PlaySfx(attackSfx);
  if (SwordController* sword = swordController.get()) sword->Attack(kFinishSlashDelay, kFinishSlashWindow);
  rotation.z = 0;
  playerIsFinishingDashingAttack = true;
  playAnimation(playerIsCrouch ? AnimationId::CrouchAttack : AnimationId::Attack);
  setKinematic(false);
  setVelocity({});
  setGravityScale(0);
  co_await ek::Wait(kFinishSlashDuration);

  setGravityScale(1);
  setVelocity({});
  playAnimation(AnimationId::DoubleJump);
  SetSpriteHolderRotationZ(0);
  addImpulse({0, jumpForce});
  co_await ek::Wait(kFinishHopDuration);

  canDoubleJump = canAttack = playerCanLook = playerCanClimbOnWall = playerCanMove = true;
  playerIsDoingDashingAttack = playerIsFinishingDashingAttack = false;
  rotation.z = 0;
}

// Not cancelled by a normal ending: 2 s after any start it frees a lunge still under way.
ek::Routine PlayerController::OnExitDash() {
  co_await ek::Wait(kSafetyDelay);
  if (!playerIsDoingDashingAttack || playerIsFinishingDashingAttack) co_return;
  canDoubleJump = true;
  playerIsDoingDashingAttack = false;
  SetSpriteHolderRotationZ(0);
  canAttack = playerCanMove = playerCanLook = true;
  playerIsFinishingDashingAttack = false;
  setKinematic(false);
  setGravityScale(1);
  rotation.z = 0;
}
