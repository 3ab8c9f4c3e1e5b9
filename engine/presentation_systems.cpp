#include "engine/presentation_systems.h"

#include <memory>

#include "engine/animation/animation_system.h"
#include "engine/audio/audio_system.h"
#include "engine/core/world.h"
#include "engine/input/device_input.h"
#include "engine/input/input.h"
#include "engine/render/render_system.h"
#include "engine/render/window.h"
#include "engine/ui/touch_controls.h"
#include "engine/ui/ui_system.h"

namespace ek {

void addPresentationSystems(World& world) {
  bool headless = world.options().headless;

  // Devices feed the named input; headless runs keep the same sources, given no events.
  auto devices = std::make_unique<DeviceInput>(InputMap::fromJson(world.project().input));
  DeviceInput* deviceInput = devices.get();
  if (Input* input = world.system<Input>()) {
    input->addSource(std::move(devices));
    input->addSource(std::make_unique<TouchControlsSource>());
  }

  // Animation runs before the render system so that visibility and drawing see this
  // frame's poses; the UI handles clicks and focus after input is read.
  world.addSystem(std::make_unique<AnimationSystem>());
  UiSystem& ui = world.addSystem(std::make_unique<UiSystem>());
  std::unique_ptr<Window> window;
  if (!headless) window = std::make_unique<Window>(DisplaySettings::fromProject(world.project()));
  RenderSystem& render = world.addSystem(std::make_unique<RenderSystem>(world, std::move(window)));
  render.addScreenLayer(&ui);
  if (Window* w = render.window()) {
    if (world.system<Input>()) w->addEventSink(deviceInput);
    w->addPointerSink(&ui);
  }
  world.addSystem(std::make_unique<AudioSystem>(world, headless));
}

}  // namespace ek
