#include "game/world/fire_place_controller.h"

#include "engine/core/world.h"

FirePlaceController* FirePlaceController::instance() {
  return ek::World::current().findObjectOfType<FirePlaceController>();
}
