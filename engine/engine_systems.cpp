/*
 * Passes ownership of the input and physics systems to the world; the order of these calls sets
 * the frame order, so swapping them changes behaviour.
 */
#include "engine/engine_systems.h"

#include <memory>

#include "engine/core/world.h"
#include "engine/input/input.h"
#include "engine/physics/physics_world.h"
#include "engine/presentation_systems.h"

namespace ek {

void addEngineSystems(World& world) {
  world.addSystem(std::make_unique<Input>());
  world.addSystem(std::make_unique<PhysicsWorld>(world));
  addPresentationSystems(world);
}

}  // namespace ek
