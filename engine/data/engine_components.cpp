#include "engine/data/registry.h"

#include "engine/animation/animator.h"
#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"

namespace ek {

// One explicit list of the engine's component classes, so that none is dropped by the linker
// and a name clash shows at start-up.
void registerEngineComponents(ComponentRegistry& registry) {
  registry.add<Camera>();
  registry.add<SpriteRenderer>();
  registry.add<Animator>();
}

}  // namespace ek
