#include "game/camera/camera_controller.h"

#include <nlohmann/json.hpp>

#include "engine/core/world.h"

CameraController* CameraController::instance() {
  ek::World& world = ek::World::current();
  ek::Handle<ek::Component>& slot = world.singletonSlot(typeid(CameraController));
  if (ek::Component* c = slot.get(); c && !c->isDestroyed()) return static_cast<CameraController*>(c);
  CameraController* found = world.findObjectOfType<CameraController>();
  slot = found;
  return found;
}

void CameraController::awake() {
  ek::Handle<ek::Component>& slot = world().singletonSlot(typeid(CameraController));
  if (!slot) slot = this;
}

void CameraController::report(nlohmann::json& entry) const {
  entry["camera"] = {{"smoothShakes", smoothShakes}, {"explosionEffects", explosionEffects_}};
}
