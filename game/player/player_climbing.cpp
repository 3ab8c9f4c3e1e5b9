// Walls and ledges: the wall slide and wall jump, the ledge hang and vault, and the body
// helpers every climbing handler shares (ladders in player_ladder.cpp, ropes and chains in
// player_rope.cpp).

#include "engine/core/world.h"
#include "engine/physics/rigid_body_2d.h"
#include "game/player/animation/animator_controller.h"
#include "game/player/player_controller.h"
#include "game/player/sensors/layer_checker.h"

namespace {
constexpr float kWallSlideSpeed = 0.7f;       // units/s down a wall
constexpr float kWallJumpDuration = 0.4f;     // seconds without wall handling after a wall jump
constexpr float kGrabReleaseDelay = 0.1f;     // seconds from a vault to control coming back
constexpr float kVaultSidewaysDelay = 0.1f;   // seconds of the vault's upward part
constexpr float kVaultWallBlock = 2;          // seconds after the sideways part without wall handling
}  // namespace

void PlayerController::HandleWallMovement() {
  if (playerIsGrabOnWall || playerIsJumpingFromCorner) return;
  if (!playerIsJumpingFromWall) {
    if (playerIsOnWall && !playerIsOnGround && !startSliding) {
      playerIsSliding = true;
      startSliding = true;
      playerCanMove = false;
      setVelocity({});
      setKinematic(true);
    }
    if (playerIsSliding) {
      if (!touching(wallChecker) || playerIsOnGround) {
        setKinematic(false);
        playerIsSliding = false;
        startSliding = false;
        playerCanMove = true;
      } else {
        setVelocity({0, -kWallSlideSpeed});
      }
    }
  }
  // A jump pressed on a wall is a wall jump, never a double jump (that one needs no wall).
  if (jumpButtonPressed && !playerIsOnGround && !playerIsJumpingFromWall && playerIsOnWall && !touching(upBlockChecker)) {
    setKinematic(false);
    playerIsSliding = false;
    startSliding = false;
    playerCanMove = true;
    startRoutine(JumpFromWall());
    PlayJumpSfx();
    // Pushing the way the hero faces (into the wall) climbs it with the full jump.
    bool towardsFacing = ek::sign(lastmovementDirection.x) == ek::sign(transform().right().x);
    addImpulse({lastmovementDirection.x * jumpForceFromWall.x, towardsFacing ? jumpForce : jumpForceFromWall.y});
    canDoubleJump = true;
  }
}

ek::Routine PlayerController::JumpFromWall() {
  playerIsJumpingFromWall = true;
  playAnimation(AnimationId::Jump);
  co_await ek::Wait(kWallJumpDuration);
  playerIsJumpingFromWall = false;
}

void PlayerController::HandleGrabOnWall() {
  if (!playerCanClimbOnWall) return;  // off during a dash attack
  bool ledge = touching(grabWallChecker);
  if (!ledge && !playerIsGrabOnWall) return;
  if (ledge && !playerIsGrabOnWall) {
    if ((velocity().y < 0 || playerIsSliding) && !playerIsOnGround) {
      playerCanMove = false;
      playerCanLook = false;
      playerIsSliding = false;
      setVelocity({});
      setKinematic(true);
      playerIsGrabOnWall = true;
      playAnimation(AnimationId::GrabOnWall);
    }
    if (!playerIsGrabOnWall) return;
  }
  playerCanMove = false;
  if (!jumpButtonPressed) return;
  // The vault: up first, then sideways onto the ledge.
  startRoutine(FinishGrabOnWall());
  playerCanMove = false;
  playAnimation(AnimationId::Jump);
  canDoubleJump = true;
  startRoutine(JumpFromCorner());
}

ek::Routine PlayerController::FinishGrabOnWall() {
  setKinematic(false);
  playerIsGrabOnWall = false;
  co_await ek::Wait(kGrabReleaseDelay);
  playerCanMove = true;
  canAttack = true;
}

ek::Routine PlayerController::JumpFromCorner() {
  playerCanLook = true;
  addImpulse({0, jumpForceFromCorner.y});
  playerIsJumpingFromCorner = true;
  co_await ek::Wait(kVaultSidewaysDelay);
  float d = movementDirection.x != 0 ? movementDirection.x : movementDirectionNoZero.x;
  addImpulse({jumpForceFromCorner.x * d, 0});
  co_await ek::Wait(kVaultWallBlock);
  playerIsJumpingFromCorner = false;
}

// ---- helpers shared by the climbing handlers ----

void PlayerController::setKinematic(bool kinematic) {
  if (ek::RigidBody2D* body = rigidBody2D.get()) body->setIsKinematic(kinematic);
}

void PlayerController::setGravityScale(float scale) {
  if (ek::RigidBody2D* body = rigidBody2D.get()) body->setGravityScale(scale);
}

void PlayerController::pauseAnimation(bool paused) {
  AnimatorController* animator = animatorController.get();
  if (!animator) return;
  if (paused) animator->PauseAnimation();
  else animator->UnpauseAnimation();
}

std::optional<float> PlayerController::foundX(const ek::Handle<LayerChecker>& sensor) {
  LayerChecker* s = sensor.get();
  ek::GameObject* found = s ? s->GetCollisionObject() : nullptr;
  if (!found) return std::nullopt;
  return found->transform().position().x;
}
