#include "game/camera/camera_controller.h"

#include "engine/core/world.h"

CameraController* CameraController::instance() { return ek::World::current().findObjectOfType<CameraController>(); }
