/*
 * Moves the camera each frame towards a point ahead of its target, kept inside the boundary handed
 * over through SetBoundaries. GetCameraSize measures the view, updateLimits turns boundary and
 * view into limits for the camera centre, and lateUpdate clamps to them and smooths the motion.
 * Shakes run as timed routines that only switch the wave on and off, while lateUpdate computes the
 * offset. The scripted moves set movingCamera, which suspends the normal follow, and drive the
 * position themselves.
 */
#include "game/camera/camera_controller.h"

#include <cmath>
#include <nlohmann/json.hpp>

#include "engine/animation/animator.h"
#include "engine/core/singleton.h"
#include "engine/core/world.h"
#include "engine/render/camera.h"
#include "game/camera/smooth_damp.h"
#include "game/flow/game_manager.h"
#include "game/player/player_controller.h"

struct CameraController::ShakeSettings {
  float duration;   // seconds
  float speed;      // radians per second of the wave
  float amplitude;  // units
};

namespace {

constexpr CameraController::ShakeSettings kSmoothAndroid{0.44f, 44, 0.3f}, kSmoothPc{0.2f, 34, 0.3f};
constexpr CameraController::ShakeSettings kMediumAndroid{0.8f, 120, 4}, kMediumPc{0.4f, 110, 3};
constexpr CameraController::ShakeSettings kHeavyAndroid{1.0f, 140, 4}, kHeavyPc{0.4f, 120, 3};

// Clamps testing the lower bound first, so an inverted range (a boundary narrower than the view)
// gives `low` for values below it and `high` for the rest.
float clampLowFirst(float value, float low, float high) {
  // With low 5 and high 3, a value of 4 gives 5 and a value of 6 gives 3.
  if (value < low) return low;
  if (value > high) return high;
  return value;
}

}  // namespace

CameraController* CameraController::instance() {
  // The camera belongs to its scene: found there, never created, not kept across loads.
  return ek::singletonInstance<CameraController>([]() -> CameraController* { return nullptr; }, false);
}

void CameraController::declareFields(ek::Fields& f) {
  f("freezeCameraX", freezeCameraX)("freezeCameraY", freezeCameraY)("separation_y", separation_y)("offSetZ", offSetZ)(
      "targetTransform", targetTransform)("shake", shake)("smallShake", smallShake)("mediumShake", mediumShake)(
      "heavyShake", heavyShake)("shakeFactor", shakeFactor)("shakeDuration", shakeDuration)("shakeSpeed", shakeSpeed)(
      "shakeAmplitude", shakeAmplitude);
}

void CameraController::report(nlohmann::json& entry) const {
  nlohmann::json boundary = nullptr;
  if (boundaryData)
    boundary = {boundaryData->boundaryX.min, boundaryData->boundaryX.max, boundaryData->boundaryY.min,
                boundaryData->boundaryY.max};
  entry["camera"] = {{"movingCamera", movingCamera},
                     {"cameraIsShaking", cameraIsShaking},
                     {"smoothShakes", smoothShakes},
                     {"boundary", boundary},
                     {"target", targetTransform ? targetTransform->name : std::string()}};
}

void CameraController::awake() {
  ek::registerSingletonIfFree(this, false);
  initialPos = transform().position().xy();
  shakeVector = {};
}

void CameraController::start() { startRoutine(_Begin()); }

ek::Routine CameraController::_Begin() {
  co_await ek::Wait(kStartDelay);
  GetCameraSize();
  ek::GameObject* target = targetTransform.get();
  if (!target)
    if (PlayerController* h = PlayerController::instance()) target = &h->gameObject();
  if (target) {
    ek::Vec3 at = target->transform().position();
    // The first placement jumps straight to the target without smoothing and keeps the camera's
    // own depth.
    transform().setPosition({at.x, at.y, transform().position().z});
    // Seeds the height that lateUpdate follows until the hero next stands or holds on to
    // something.
    lastPositionGroundY = at.y;
  }
}

PlayerController* CameraController::hero() const {
  // Only looks up a registered hero, so asking does not create one as instance() may.
  if (PlayerController* registered = ek::registeredSingleton<PlayerController>()) return registered;
  return targetTransform ? targetTransform->getComponent<PlayerController>() : nullptr;
}

void CameraController::lateUpdate() {
  // With nothing else to follow, follow the hero (reaching it creates it on a floor).
  if (!targetTransform)
    if (PlayerController* h = PlayerController::instance()) targetTransform = &h->gameObject();
  ek::GameObject* target = targetTransform.get();
  // Shake handling lies below this return too, so a shake flag set during a scripted move stays
  // pending until following resumes.
  if (!target || movingCamera || !boundaryData || !cameraSize) return;
  float dt = world().clock().deltaTime();

  updateShake(dt);
  checkShakeTriggers();
  updateLimits();

  // Ahead of the hero on its facing side; a boundary too narrow to move in pins the start.
  PlayerController* h = hero();
  const ek::Transform& facing = h ? h->transform() : target->transform();
  float startX = maxLimitClampX - minLimitClampX < kNarrowRange ? minLimitClampX : target->transform().position().x;
  separation_x = facing.right().x > 0 ? kLead : -kLead;
  // The lead is added even to a pinned start; the clamp then brings the sum back to the limits.
  targetPosition.x = clampLowFirst(startX + separation_x, minLimitClampX, maxLimitClampX);
  targetPosition.y = clampLowFirst(lastPositionGroundY + separation_y, minLimitClampY, maxLimitClampY);
  targetPosition.z = offSetZ;
  // Freezing comes after the clamp, so a frozen axis holds its position from awake even where that
  // lies outside the limits.
  if (freezeCameraY) targetPosition.y = initialPos.y;
  if (freezeCameraX) targetPosition.x = initialPos.x;
  // The shake is added to the clamped target, so it may push past the limits, and the smoothing
  // softens it along with the follow motion.
  transform().setPosition(
      SmoothDamp(transform().position(), targetPosition + shakeVector, velDamp, kFollowSmoothTime, dt));

  // Jumps do not move the camera up and down: only where the hero last stood or held on.
  if (h && (h->playerIsOnGround || h->playerIsClimbing || h->playerIsOnRope || h->playerIsClimbingALadder ||
            h->playerIsOnWall))
    lastPositionGroundY = h->transform().position().y;
}

void CameraController::updateShake(float dt) {
  if (!cameraIsShaking) return;
  timeShake += dt;
  // For the heavy PC shake, 0.02 s in, cos(0.02 * 120) is about -0.74, and times 3 gives an offset
  // of about -2.2 units.
  float wave = std::cos(timeShake * shakeSpeed) * shakeAmplitude;
  shakeVector = {shakeFactor.x * wave, shakeFactor.y * wave, 0};
}

void CameraController::checkShakeTriggers() {
  // Each flag is cleared as it is taken, so setting it once gives one shake. This one uses the
  // shake fields as they stand; the other three overwrite them with presets.
  if (shake) {
    shake = false;
    startRoutine(_ShakeCamera(shakeDuration));
  }
  if (smallShake) {
    smallShake = false;
    ShakeVerticalCameraSmooth();
  }
  if (mediumShake) {
    mediumShake = false;
    ShakeVerticalCameraMedium();
  }
  if (heavyShake) {
    heavyShake = false;
    ShakeVerticalCameraHeavy();
  }
}

void CameraController::updateLimits() {
  // The limits apply to the camera centre. A boundary from 0 to 40 with a view from -8 to 8 gives
  // 8 to 32; a boundary from 0 to 10 gives the inverted range 8 to 2.
  minLimitClampX = boundaryData->boundaryX.min - cameraSize->boundaryX.min;
  maxLimitClampX = boundaryData->boundaryX.max - cameraSize->boundaryX.max;
  minLimitClampY = boundaryData->boundaryY.min - cameraSize->boundaryY.min;
  maxLimitClampY = boundaryData->boundaryY.max - cameraSize->boundaryY.max;
}

void CameraController::ShakeVerticalCameraSmooth() {
  ++smoothShakes;
  startShake(kSmoothAndroid, kSmoothPc);
}
void CameraController::ShakeVerticalCameraMedium() { startShake(kMediumAndroid, kMediumPc); }
void CameraController::ShakeVerticalCameraHeavy() { startShake(kHeavyAndroid, kHeavyPc); }

void CameraController::startShake(const ShakeSettings& android, const ShakeSettings& pc) {
  GameManager* game = GameManager::instance();
  // Without a game manager the PC settings apply.
  const ShakeSettings& s = game && game->GetPlatformId() == PlatformId::Android ? android : pc;
  // The presets shake vertically only, and the values stay in the fields afterwards, so a later
  // plain shake reuses them unless they are changed.
  shakeFactor = {0, 1};
  shakeDuration = s.duration;
  shakeSpeed = s.speed;
  shakeAmplitude = s.amplitude;
  startRoutine(_ShakeCamera(shakeDuration));
}

ek::Routine CameraController::_ShakeCamera(float duration) {
  cameraIsShaking = true;
  timeShake = 0;
  co_await ek::Wait(duration);
  cameraIsShaking = false;
  // updateShake does nothing once the shake is off, so without this reset the last offset would
  // stay in the follow target.
  shakeVector = {};
}

void CameraController::ExplosionEffect() {
  // The camera's animator is on the camera or on what hangs under it (the floors' flash).
  for (ek::Animator* animator : gameObject().getComponentsInChildren<ek::Animator>())
    if (animator->hasState(kExplosionState)) {
      // Only the first animator that has the state plays it; the shake below happens even if none
      // does.
      animator->play(kExplosionState);
      break;
    }
  ShakeVerticalCameraHeavy();
}

ek::Routine CameraController::StartMoveCameraToTarget(float target_x, float target_y) {
  movingCamera = true;
  // Only x decides arrival, because the step may clamp y away from target_y.
  while (std::fabs(target_x - transform().position().x) > kPanArrivalDistance) {
    scriptedMoveStep(target_x, target_y, kPanSmoothTime);
    co_await ek::NextFrame();
  }
}

ek::Routine CameraController::StartMoveCameraToTargetFree(float target_x, float target_y) {
  movingCamera = true;
  while (ek::Vec2::distance({target_x, target_y}, transform().position().xy()) > kPanArrivalDistance) {
    scriptedMoveStep(target_x, target_y, kFreeMoveSmoothTime);
    co_await ek::NextFrame();
  }
}

void CameraController::scriptedMoveStep(float x, float y, float smoothTime) {
  if (boundaryData && cameraSize) {
    // lateUpdate returns before refreshing the limits while movingCamera is set, so they are
    // refreshed here. Only y is clamped; x may leave the boundary.
    updateLimits();
    y = clampLowFirst(y, minLimitClampY, maxLimitClampY);
  }
  // Scripted moves keep their speed in vel, apart from the follow's velDamp, so neither motion
  // inherits the other's momentum.
  transform().setPosition(
      SmoothDamp(transform().position(), {x, y, offSetZ}, vel, smoothTime, world().clock().deltaTime()));
}

void CameraController::GetCameraSize() {
  ek::Camera* camera = ek::Camera::main();
  if (!camera) return;
  ek::Rect view = camera->viewRect();
  ek::Vec2 at = camera->transform().position().xy();
  // Stored relative to the camera: a view from 2 to 18 with the camera at 10 becomes -8 to 8.
  cameraSize = CameraSize{{view.min.x - at.x, view.max.x - at.x}, {view.min.y - at.y, view.max.y - at.y}};
  // On a frozen axis the boundary becomes the view's own extent, making both limits 0; lateUpdate
  // then uses initialPos there instead. The record is shared with the caller of SetBoundaries,
  // which sees this change too.
  if (boundaryData && freezeCameraX) boundaryData->boundaryX = cameraSize->boundaryX;
  if (boundaryData && freezeCameraY) boundaryData->boundaryY = cameraSize->boundaryY;
}

void CameraController::SetBoundaries(std::shared_ptr<BoundaryData> boundary) {
  boundaryData = std::move(boundary);
  // Must follow the assignment, since measuring the view also rewrites the frozen axes of the new
  // record.
  GetCameraSize();
}
