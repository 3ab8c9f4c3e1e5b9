#include "game/camera/camera_controller.h"

#include <cmath>
#include <nlohmann/json.hpp>

#include "engine/core/singleton.h"
#include "engine/core/world.h"
#include "game/camera/smooth_damp.h"
#include "game/player/player_controller.h"

CameraController* CameraController::instance() {
  // The camera belongs to its scene: found there, never created, not kept across loads.
  return ek::singletonInstance<CameraController>([]() -> CameraController* { return nullptr; }, false);
}

void CameraController::declareFields(ek::Fields& f) {
  f("freezeCameraX", freezeCameraX)("freezeCameraY", freezeCameraY)("separation_y", separation_y)(
      "offSetZ", offSetZ)("targetTransform", targetTransform);
}

void CameraController::report(nlohmann::json& entry) const {
  entry["camera"] = {{"movingCamera", movingCamera}, {"smoothShakes", smoothShakes},
                     {"explosionEffects", explosionEffects_}};
}

void CameraController::awake() {
  ek::registerSingletonIfFree(this, false);
  initialPos = transform().position().xy();
}

void CameraController::start() { startRoutine(_Begin()); }

ek::Routine CameraController::_Begin() {
  co_await ek::Wait(kStartDelay);
  if (ek::GameObject* target = targetTransform.get()) {
    ek::Vec3 at = target->transform().position();
    ek::Vec3 here = transform().position();
    transform().setPosition({at.x, at.y, here.z});
    lastPositionGroundY = at.y;
  }
}

void CameraController::update() {
  // With nothing else to follow, follow the hero (reaching it creates it on a floor).
  if (!targetTransform)
    if (PlayerController* hero = PlayerController::instance()) targetTransform = &hero->gameObject();
  ek::GameObject* target = targetTransform.get();
  if (!target || movingCamera) return;
  const ek::Transform& t = target->transform();
  float dt = world().clock().deltaTime();

  separation_x = t.right().x > 0 ? kLead : -kLead;
  targetPosition = {t.position().x + separation_x, lastPositionGroundY + separation_y, offSetZ};
  if (freezeCameraY) targetPosition.y = initialPos.y;
  if (freezeCameraX) targetPosition.x = initialPos.x;
  transform().setPosition(SmoothDamp(transform().position(), targetPosition, velDamp, kFollowSmoothTime, dt));

  // Jumps do not move the camera up and down: only where the hero last stood or held on.
  PlayerController* hero = target->getComponent<PlayerController>();
  if (hero && (hero->playerIsOnGround || hero->playerIsClimbing || hero->playerIsOnRope ||
               hero->playerIsClimbingALadder || hero->playerIsOnWall))
    lastPositionGroundY = t.position().y;
}

ek::Routine CameraController::StartMoveCameraToTarget(float target_x, float target_y) {
  movingCamera = true;
  while (std::fabs(target_x - transform().position().x) > kPanArrivalDistance) {
    ek::Vec3 goal{target_x, target_y, offSetZ};
    transform().setPosition(SmoothDamp(transform().position(), goal, vel, kPanSmoothTime, world().clock().deltaTime()));
    co_await ek::NextFrame();
  }
}

void CameraController::SetInPosition(float x, float y) { transform().setPosition({x, y, offSetZ}); }
