// The attack button: the three-hit sword combo on the ground, the air slash, and the use of
// the held power-up with up held. Each sword hit but the air slash costs SP.

#include <cmath>

#include "engine/core/world.h"
#include "game/audio/sfx.h"
#include "game/combat/sword_controller.h"
#include "game/player/player_controller.h"
#include "game/player/power_up_owner.h"

namespace {
constexpr float kAttackSpCost = 30;        // SP per combo hit, and what an attack needs to start
constexpr float kComboWindow = 0.2f;       // seconds to press for the next hit
constexpr float kBeforeThirdWindow = 0.18f;
constexpr float kComboRecovery = 0.22f;    // after the last hit, until the hero moves again
constexpr float kComboEnd = 0.1f;          // then until another attack may start
constexpr float kJumpAttackDuration = 0.4f;
constexpr float kPowerUpUseDuration = 0.3f;
constexpr float kStopRunningSpeed = 0.2f;  // a combo started faster than this stops the hero
}  // namespace

void PlayerController::HandleAttack() {
  if (!canAttack || playerIsClimbing || playerIsOnRope || playerIsClimbingALadder || playerIsGrabOnWall ||
      !attackButtonPressed)
    return;
  // Up first: the power-up can be used during a combo and with any SP.
  if (movementDirection.y > 0) {
    startRoutine(HandlePowerUp());
    return;
  }
  if (playerIsAttacking || spPoints() < kAttackSpCost) return;
  if (!playerIsOnGround) {
    startRoutine(HandleJumpAttack());
    return;
  }
  if (std::fabs(velocity().x) > kStopRunningSpeed) setVelocity({});
  startRoutine(HandleCombo());
}

void PlayerController::SwingSword(float delay, float duration) {
  if (SwordController* sword = swordController.get()) sword->Attack(delay, duration);
}

void PlayerController::PayAttackSp() {
  setSpPoints(spPoints() - kAttackSpCost);
  RecoverSp(static_cast<float>(initialSpPoints), kSpRefillSpeed);
}

ek::Routine PlayerController::HandlePowerUp() {
  playerIsAttacking = true;
  playAnimation(AnimationId::UsePowerUp);
  if (IPowerUpOwner* owner = powerUpHolderController()) owner->Attack();
  co_await ek::Wait(kPowerUpUseDuration);
  playerIsAttacking = false;
}

ek::Routine PlayerController::HandleJumpAttack() {
  playerIsAttacking = true;
  playAnimation(AnimationId::Attack);
  SwingSword(kSwingDelay, kSwingWindow);
  co_await ek::Wait(kJumpAttackDuration);
  if (!playerIsOnGround) playAnimation(AnimationId::Fall);
  PlaySfx(attackSfx);
  playerIsAttacking = false;
}

void PlayerController::ComboHit(const std::string& comboSfx, AnimationId animation) {
  PlaySfx(attackSfx);
  SwingSword(kSwingDelay, kSwingWindow);
  PlaySfx(comboSfx);
  // Hits after the first are not checked against what is left: a cost above it is refused
  // by the setter and the hit comes anyway.
  PayAttackSp();
  playAnimation(animation);
}

ek::Routine PlayerController::ComboWindow(const std::string& comboSfx, AnimationId animation, bool& executed) {
  float time = 0;
  executed = false;
  while (!executed && time <= kComboWindow) {
    if (attackButtonPressed) {
      ComboHit(comboSfx, animation);
      executed = true;
    }
    time += world().clock().deltaTime();
    co_await ek::NextFrame();
  }
}

ek::Routine PlayerController::HandleCombo() {
  PlaySfx(attackSfx);
  PlaySfx(combo1Sfx);
  playAnimation(AnimationId::Attack);
  playerCanMove = false;
  SwingSword(kSwingDelay, kSwingWindow);
  playerIsAttacking = true;
  co_await ek::Wait(kSwingDelay);
  PayAttackSp();

  bool attack2Executed = false;
  co_await ComboWindow(combo2Sfx, AnimationId::Attack2, attack2Executed);
  if (!attack2Executed) {
    playerIsAttacking = false;
    playerCanMove = true;
    co_return;
  }
  co_await ek::Wait(kBeforeThirdWindow);
  bool attack3Executed = false;
  co_await ComboWindow(combo3Sfx, AnimationId::Attack3, attack3Executed);

  co_await ek::Wait(kComboRecovery);
  playerCanMove = true;
  co_await ek::Wait(kComboEnd);
  playerIsAttacking = false;
}
