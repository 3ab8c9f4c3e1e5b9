/*
 * Drives a world in its window, one runFrame per pass with the measured time since the previous
 * pass, and saves screenshots through the same render system.
 */
#include "app/window_runner.h"

#include <SDL.h>

#include <cstdio>

#include "engine/render/render_system.h"
#include "engine/render/window.h"

bool windowModeAvailable() { return ek::Window::displayAvailable(); }

std::uint64_t runWindowLoop(ek::World& world, std::optional<std::uint64_t> frames) {
  ek::RenderSystem* render = world.system<ek::RenderSystem>();
  ek::Window* window = render ? render->window() : nullptr;
  // With no window no frame can run, and the 0 tells the caller so.
  if (!window) return 0;
  Uint64 frequency = SDL_GetPerformanceFrequency();
  Uint64 last = SDL_GetPerformanceCounter();
  std::uint64_t frame = 0;
  for (; !frames || frame < *frames; ++frame) {
    window->pumpEvents();
    // Tested after the events are pumped, so a close request stops the loop before another frame
    // is run.
    if (window->closeRequested() || world.quitRequested() || world.restartRequested()) break;
    // Subtracting the integer counters first keeps precision: 16,000 ticks at 1,000,000 per second
    // give 0.016 s.
    Uint64 now = SDL_GetPerformanceCounter();
    // The first frame has no previous one; the clock caps long stalls itself.
    float seconds = frame == 0 ? world.project().headlessFrameTime
                               : static_cast<float>(static_cast<double>(now - last) / static_cast<double>(frequency));
    last = now;
    world.runFrame(seconds);  // draws and presents, waiting for the display's refresh
  }
  return frame;
}

bool writeScreenshot(ek::World& world, const std::filesystem::path& file) {
  ek::RenderSystem* render = world.system<ek::RenderSystem>();
  if (render && render->saveScreenshot(file)) return true;
  std::fprintf(stderr, "emberkeep: the screenshot %s could not be written\n", file.string().c_str());
  return false;
}
