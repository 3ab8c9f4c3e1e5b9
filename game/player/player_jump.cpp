// Jumping: the fall start, gravity shaping, ground and double jumps, the airborne animations
// and the landing pause.

#include "engine/core/world.h"
#include "engine/physics/physics_2d.h"
#include "game/audio/sfx.h"
#include "game/camera/camera_controller.h"
#include "game/player/player_controller.h"

namespace {
constexpr float kFallStartSpeed = -0.4f;        // units/s: below this an airborne hero falls
constexpr float kJumpAnimationDelay = 0.4f;     // seconds after a jump until landing counts
constexpr float kLandingPause = 0.14f;          // seconds
constexpr float kHardLandingHeight = 8;         // units: falls from this high shake the camera
const ek::Vec2 kUp{0, 1};
}  // namespace

void PlayerController::HandleJump() {
  ek::Vec2 v = velocity();

  // 1. Fall start.
  if (!playerIsOnGround && initialJumpY == 0 && v.y < kFallStartSpeed) initialJumpY = transform().position().y;

  // 2. Gravity shaping: heavier falls, and shorter hops once the button is let go.
  float g = ek::Physics2D::gravity().y;
  float dt = world().clock().deltaTime();
  if (v.y < 0) setVelocity(v + kUp * (g * (fallMultiplier - 1) * dt));
  else if (v.y > 0 && !jumpButtonIsBeingPressed) setVelocity(v + kUp * (g * (lowJumpMultiplier - 1) * dt));

  // 3. Double jump.
  if (canDoubleJump && jumpButtonPressed && !playerIsOnGround && !playerIsOnWall) {
    if (IsEffectorGround() && movementDirection.y < 0) return;
    initialJumpY = 0;
    setVelocity({});
    PlayJumpSfx();
    addImpulse(kUp * doubleJumpForce);
    canDoubleJump = false;
    playAnimation(AnimationId::DoubleJump);
    playerIsDoubleJumping = true;
    startRoutine(HandleJumpAnimation());
  }

  // 4. Ground jump (down + jump on a one-way platform is the drop-through instead).
  if (jumpButtonPressed && playerIsOnGround) {
    if (IsEffectorGround() && movementDirection.y < 0) return;
    initialJumpY = 0;
    startRoutine(HandleJumpAnimation());
    PlayJumpSfx();
    canDoubleJump = true;
    addImpulse(kUp * jumpForce);
  }

  // 5. Airborne animations.
  if (!playerIsOnGround) {
    float vy = velocity().y;
    bool climbingOrHurt = playerIsOnRope || playerIsClimbingALadder || playerIsRecovering;
    if (vy > 0 && !climbingOrHurt && !playerIsAttacking && !playerIsDoingDashingAttack && !playerIsDoubleJumping)
      playAnimation(AnimationId::Jump);
    if (vy < 0 && playerIsSliding) playAnimation(AnimationId::WallSliding);
    if (playerIsDoubleJumping && vy < 0) playerIsDoubleJumping = false;
    if (vy < 0 && !playerIsSliding && !climbingOrHurt && !playerIsDoubleJumping && !playerIsAttacking &&
        !playerIsDoingDashingAttack)
      playAnimation(AnimationId::Fall);
  }

  // 6. Landing.
  if (!isRestoringFromFall && playerIsOnGround && (playerIsJumping || playerIsDoubleJumping)) {
    startRoutine(HandleisRestoringFromFall());
    playJumpSfx = false;
    playerIsJumping = false;
    playerIsDoubleJumping = false;
  }
}

ek::Routine PlayerController::HandleJumpAnimation() {
  co_await ek::Wait(kJumpAnimationDelay);
  playerIsJumping = true;
}

ek::Routine PlayerController::HandleisRestoringFromFall() {
  distanceJump = std::fabs(initialJumpY - transform().position().y);
  if (distanceJump >= kHardLandingHeight)
    if (CameraController* camera = CameraController::instance()) camera->ShakeVerticalCameraSmooth();
  isRestoringFromFall = true;
  playAnimation(AnimationId::FallOnGround);
  co_await ek::Wait(kLandingPause);
  isRestoringFromFall = false;
}

// At most one jump sound per airtime, and only every other jump on average.
void PlayerController::PlayJumpSfx() {
  if (playJumpSfx || world().random().range(-2, 4) <= 0) return;
  playJumpSfx = true;
  PlaySfx(jumpSfx);
}
