// Ladders: mounting, climbing and sliding, stepping or jumping off, and the climb's finish at
// either end.

#include <cmath>

#include "engine/core/world.h"
#include "game/player/player_controller.h"
#include "game/player/sensors/layer_checker.h"

namespace {
constexpr float kLadderSlideSpeed = 3;              // units/s added downwards while sliding
constexpr float kClimbAnimationFactor = 0.3f;  // of climbSpeed: slower climbs keep the pose
constexpr float kFinishClimbAnimation = 0.3f;  // seconds
constexpr float kFinishClimbSettle = 0.1f;     // seconds
}  // namespace

void PlayerController::ClimbLadder() {
  const bool upper = touching(ladderCheckerUp);
  const bool lower = touching(ladderCheckerDown);
  const float vertical = movementDirection.y, horizontal = movementDirection.x;

  if (vertical != 0 && horizontal == 0 && !playerIsClimbingALadder && (upper || lower)) {
    playerIsClimbingALadder = true;
    setKinematic(true);
    canAttack = false;
    playerCanMove = false;
    // On the rung the lower sensor found, else the upper one's.
    std::optional<float> x = lower ? foundX(ladderCheckerDown) : foundX(ladderCheckerUp);
    if (x) UpdatePositionX(*x);
  }
  if (upper && lower) canFinishClimb = true;
  if (!playerIsClimbingALadder) return;

  if (jumpButtonIsBeingPressed && vertical < 0) {
    slidingRopeSpeed = kLadderSlideSpeed;
    playerIsSlidingOnRope = true;
  } else if (playerIsSlidingOnRope && !jumpButtonIsBeingPressed) {
    playerIsSlidingOnRope = false;
    slidingRopeSpeed = 0;
  }

  if (horizontal == 0) {
    // Past either end: the top when standing still or going up, the bottom going down.
    if ((!upper && vertical >= 0) || (!lower && vertical <= 0)) {
      startRoutine(FinishClimb());
      return;
    }
    setVelocity({0, vertical * climbSpeed - slidingRopeSpeed});
    if ((upper || lower) && std::fabs(velocity().y) > kClimbAnimationFactor * climbSpeed) playAnimation(AnimationId::Climb);
    pauseAnimation(vertical == 0 || touching(upBlockChecker) || playerIsSlidingOnRope);
  } else if (!playerIsOnGround) {
    pauseAnimation(true);
    setVelocity({});
  } else if (upper != lower) {
    startRoutine(FinishClimb());  // stepping off at the bottom
    return;
  }

  if (!upper && !lower) {
    startRoutine(FinishClimb());
    return;
  }

  if (jumpButtonPressed && horizontal != 0) {
    startRoutine(FinishClimb());
    playerCanMove = false;
    playAnimation(AnimationId::Jump);
    addImpulse({jumpForceFromLadder.x * horizontal, jumpForceFromLadder.y});
  }
}

ek::Routine PlayerController::FinishClimb() {
  setKinematic(false);
  pauseAnimation(false);
  playerIsClimbingALadder = false;
  playerIsClimbing = false;
  if (canFinishClimb) {
    playAnimation(AnimationId::FinishClimb);
    canFinishClimb = false;
    co_await ek::Wait(kFinishClimbAnimation);
  }
  co_await ek::Wait(kFinishClimbSettle);
  playAnimation(AnimationId::Idle);
  canAttack = true;
  playerCanMove = true;
}
