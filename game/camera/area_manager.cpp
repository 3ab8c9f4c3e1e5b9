#include "game/camera/area_manager.h"

#include <nlohmann/json.hpp>

#include "engine/core/singleton.h"
#include "engine/physics/physics_2d.h"
#include "game/camera/camera_controller.h"
#include "game/player/player_controller.h"
#include "game/player/sensors/layer_checker.h"

namespace {
std::shared_ptr<BoundaryData> shifted(const BoundaryData& relative, ek::Vec2 by) {
  auto world = std::make_shared<BoundaryData>(relative);
  world->SetOffset(by.x, by.y);
  return world;
}
}  // namespace

void AreaManager::declareFields(ek::Fields& f) {
  f("freezeCamera", freezeCamera)("initialPosition", initialPosition)("areaColor", areaColor)(
      "boundaryData", boundaryData)("targetMask", targetMask);
}

void AreaManager::report(nlohmann::json& entry) const {
  entry["area"] = {{"isTouching", isTouching}, {"freezeCamera", freezeCamera}};
}

void AreaManager::lateUpdate() {
  ek::Vec2 at = transform().position().xy();
  ek::Vec2 min{at.x + boundaryData.boundaryX.min, at.y + boundaryData.boundaryY.min};
  ek::Vec2 max{at.x + boundaryData.boundaryX.max, at.y + boundaryData.boundaryY.max};
  isTouching = ek::Physics2D::overlapBox((min + max) * 0.5f, max - min, 0, targetMask) != nullptr;
  if (!isTouching) {
    boundariesUpdated = false;
    return;
  }
  CameraController* camera = CameraController::instance();
  if (!camera) return;
  if (!boundariesUpdated) {
    boundariesUpdated = true;
    handBoundaryToCamera();
  } else if (!camera->BoundariesUpdated(boundariesInCamera)) {
    // Another area took the camera, or a frozen frame was remade: take it back.
    handBoundaryToCamera();
  }
}

void AreaManager::handBoundaryToCamera() {
  CameraController* camera = CameraController::instance();
  ek::Vec2 at = transform().position().xy();
  boundariesInCamera = shifted(boundaryData, at);
  camera->SetBoundaries(boundariesInCamera);

  if (freezeCamera && camera->cameraSize) {
    // The frame becomes the view around the area, a little wider, so the camera centre is held
    // within the margin of the area's position; the new record is handed over again next frame.
    const CameraSize& view = *camera->cameraSize;
    boundaryData.boundaryX = {view.boundaryX.min - kFrozenMargin, view.boundaryX.max + kFrozenMargin};
    boundaryData.boundaryY = {view.boundaryY.min - kFrozenMargin, view.boundaryY.max + kFrozenMargin};
    boundariesInCamera = shifted(boundaryData, at);
    camera->UpdateTargetTransform(&gameObject());
  } else if (PlayerController* hero = ek::registeredSingleton<PlayerController>()) {
    camera->UpdateTargetTransform(&hero->gameObject());
  }
}
