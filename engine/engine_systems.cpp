#include "engine/engine_systems.h"

#include <memory>

#include "engine/core/world.h"
#include "engine/input/input.h"

namespace ek {

void addEngineSystems(World& world) {
  world.addSystem(std::make_unique<Input>());
}

}  // namespace ek
