// Ropes and moving chains: grabbing, climbing and sliding, riding a chain, jumping off, and
// the short pause before a rope can be grabbed again.

#include <cmath>

#include "engine/core/world.h"
#include "engine/physics/rigid_body_2d.h"
#include "game/player/player_controller.h"
#include "game/player/sensors/layer_checker.h"

namespace {
constexpr float kRopeSlideSpeed = 3;             // units/s added while sliding
constexpr float kGrabAnimation = 0.23f;      // seconds of the grab before climbing shows
constexpr float kRegrabDelay = 0.2f;         // seconds before the rope is read again
constexpr float kJumpOffStick = 0.2f;        // |stick x| needed to jump off
}  // namespace

void PlayerController::TouchingMovableChain(MovableChainType type, float speed) {
  movableChainType = type;
  chainSpeed = speed;
  playerIsOnMovableChain = true;
}

void PlayerController::CheckRope() {
  if (canCheckRope) playerIsOnRope = touching(ropeCheckerUp);
}

void PlayerController::HandleRopeMovement() {
  if (playerIsOnRope && !playerIsOnGround && !startClimbing) {
    setVelocity({});
    playerCanMove = false;
    setGravityScale(0);
    playerIsClimbing = true;
    std::optional<float> x = touching(ropeCheckerDown) ? foundX(ropeCheckerDown) : foundX(ropeCheckerUp);
    if (x) UpdatePositionX(*x);
    startRoutine(StartRopeClimbing());
    startClimbing = true;
  }
  if (!playerIsOnRope) playerIsOnMovableChain = false;

  if (!playerIsClimbing) return;
  if (!playerStartClimbing) playAnimation(AnimationId::Climb);

  const float vertical = movementDirection.y;
  if (jumpButtonIsBeingPressed && vertical < 0) {
    slidingRopeSpeed = kRopeSlideSpeed;
    playerIsSlidingOnRope = true;
  } else if (playerIsSlidingOnRope && !jumpButtonIsBeingPressed) {
    playerIsSlidingOnRope = false;
    slidingRopeSpeed = 0;
  }

  const bool blockedAbove = touching(upBlockChecker);
  if (!playerIsOnMovableChain) {
    if (!blockedAbove || vertical < 0) setVelocity({0, vertical * climbSpeed - slidingRopeSpeed});
    if (blockedAbove && vertical > 0) setVelocity({});
  } else {
    // A chain carries the hero its way; climbing and sliding add to that (sliding upwards).
    float carried = movableChainType == MovableChainType::Up ? chainSpeed : -chainSpeed;
    if (vertical != 0) setVelocity({0, carried + vertical * climbSpeed + slidingRopeSpeed});
    else setVelocity({0, carried});
  }

  if (!playerStartClimbing) pauseAnimation(vertical == 0 || blockedAbove || playerIsSlidingOnRope);

  if (jumpButtonPressed && std::fabs(movementDirection.x) > kJumpOffStick && !playerIsDoingDashingAttack) {
    setKinematic(false);
    setGravityScale(1);
    addImpulse({jumpForceFromLadder.x * movementDirection.x, jumpForceFromLadder.y});
    playAnimation(AnimationId::Jump);
    canDoubleJump = true;
    FinishClimbing();
  }
  if (!playerIsOnRope) {
    setKinematic(false);
    FinishClimbing();
  }
}

ek::Routine PlayerController::StartRopeClimbing() {
  playerStartClimbing = true;
  playAnimation(AnimationId::Climb);
  co_await ek::Wait(kGrabAnimation);
  playerStartClimbing = false;
  playAnimation(AnimationId::Climb);
}

void PlayerController::FinishClimbing() {
  if (!playerIsClimbing) return;
  setGravityScale(1);
  playerCanMove = true;
  playerIsClimbing = false;
  pauseAnimation(false);
  startRoutine(RestaureCheckRope());
}

ek::Routine PlayerController::RestaureCheckRope() {
  canCheckRope = false;
  co_await ek::Wait(kRegrabDelay);
  playerCanMove = true;
  canCheckRope = true;
  startClimbing = false;
}
