/*
 * Runs one crumble cycle at a time, guarded by `removed`. A message or direct call sets the flag,
 * plays the sound and animation, shakes the camera and starts a routine that later hides the
 * picture and clears the flag. Colliders are only read here, for the report.
 */
#include "game/effects/remove_ground_effect.h"

#include <nlohmann/json.hpp>

#include "engine/animation/animator.h"
#include "engine/core/game_object.h"
#include "engine/physics/collider_2d.h"
#include "game/camera/camera_controller.h"
#include "game/audio/sfx.h"

void RemoveGroundEffect::RemoveGround() {
  // Requests during a cycle are dropped, so a second _Restore never runs beside the first. By
  // default the next one is accepted 5 + 2 = 7 seconds later.
  if (removed) return;
  removed = true;
  if (!animator) animator = gameObject().getComponent<ek::Animator>();
  PlaySfx(removeSfx);
  if (ek::Animator* a = animator.get()) a->play("Remove");
  if (CameraController* camera = CameraController::instance()) camera->ShakeVerticalCameraMedium();
  startRoutine(_Restore());
}

ek::Routine RemoveGroundEffect::_Restore() {
  co_await ek::Wait(delayDisable);
  if (ek::Animator* a = animator.get()) a->play("Hide");
  co_await ek::Wait(kHideDuration);
  removed = false;
}

bool RemoveGroundEffect::onMessage(std::string_view name, const ek::MessageArg& /*arg*/) {
  if (name != "RemoveGround") return false;
  RemoveGround();
  return true;
}

void RemoveGroundEffect::report(nlohmann::json& entry) const {
  ek::Animator* a = animator.get();
  bool solid = false;
  // One enabled collider is enough to count as solid.
  for (ek::Collider2D* collider : gameObject().getComponents<ek::Collider2D>()) solid = solid || collider->enabled();
  entry["removeGround"] = {{"removed", removed}, {"state", a ? a->currentStateName() : ""}, {"solid", solid}};
}
