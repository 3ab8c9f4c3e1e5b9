#include "engine/presentation_systems.h"

#include <memory>

#include "engine/animation/animation_system.h"
#include "engine/core/world.h"
#include "engine/render/render_system.h"
#include "engine/render/window.h"

namespace ek {

void addPresentationSystems(World& world) {
  // Animation runs before the render system so that visibility and drawing see this
  // frame's poses.
  world.addSystem(std::make_unique<AnimationSystem>());
  std::unique_ptr<Window> window;
  if (!world.options().headless) window = std::make_unique<Window>(DisplaySettings::fromProject(world.project()));
  world.addSystem(std::make_unique<RenderSystem>(world, std::move(window)));
}

}  // namespace ek
