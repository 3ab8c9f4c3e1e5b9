/*
 * Waits, then reparents the object to the main camera, if there is one.
 */
#include "game/camera/camera_background_controller.h"

#include "engine/core/game_object.h"
#include "engine/render/camera.h"

ek::Routine CameraBackgroundController::_AttachToCamera() {
  co_await ek::Wait(kAttachDelay);
  ek::Camera* camera = ek::Camera::main();
  if (!camera) co_return;
  transform().setParent(&camera->transform(), false);
  // Set after parenting, so zero x and y mean the camera's own centre.
  transform().setLocalPosition({0, 0, offsetZ});
}
