/*
 * Opens an SDL window with a renderer, shows its frames and hands its events to the registered
 * sinks. The constructor either gets both the window and the renderer or undoes its work and
 * throws, so the other methods can rely on them. Each pump drains the event queue, keeps close
 * requests and fullscreen keys for the window, and passes the rest on, with pointer input also
 * translated into logical pixels. Presenting is paced by vsync or, without it, by a timer.
 */
#include "engine/render/window.h"

#include <cstring>
#include <stdexcept>

#include "engine/core/log.h"

namespace ek {

namespace {
// Without vsync (some virtual displays) presenting returns at once; cap the loop instead.
constexpr double kFallbackFrameSeconds = 1.0 / 60.0;

// These drivers can initialise without giving the user a screen, so a successful SDL start alone
// does not prove that there is a display.
bool isRealVideoDriver(const char* name) {
  return name && std::strcmp(name, "dummy") != 0 && std::strcmp(name, "offscreen") != 0 && std::strcmp(name, "evdev") != 0;
}
}  // namespace

bool Window::displayAvailable() {
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) return false;
  bool ok = isRealVideoDriver(SDL_GetCurrentVideoDriver()) && SDL_GetNumVideoDisplays() > 0;
  // SDL counts subsystem starts, so this gives back only the start made above and leaves a video
  // system already in use running. A failed start has nothing to give back.
  SDL_QuitSubSystem(SDL_INIT_VIDEO);
  return ok;
}

Window::Window(const DisplaySettings& display) : display_(display) {
  // Touches and mouse clicks arrive as pointers of their own; no synthetic copies.
  SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
  SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
  // SDL reads this hint when a texture is created, so it has to be set before any texture is
  // loaded.
  SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "nearest");
  if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_GAMECONTROLLER) != 0)
    throw std::runtime_error(std::string("no display: ") + SDL_GetError());
  window_ = SDL_CreateWindow(display.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                             display.width * display.windowScale, display.height * display.windowScale,
                             SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
  if (!window_) {
    // The message is copied before the cleanup, because later SDL calls may replace it.
    std::string why = SDL_GetError();
    SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_GAMECONTROLLER);
    throw std::runtime_error("cannot open a window: " + why);
  }
  renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
  // Software drawing is the second choice, for machines where no accelerated renderer with vsync
  // can be made.
  if (!renderer_) renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE);
  if (!renderer_) {
    std::string why = SDL_GetError();
    SDL_DestroyWindow(window_);
    SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_GAMECONTROLLER);
    throw std::runtime_error("cannot draw in the window: " + why);
  }
  SDL_RendererInfo info;
  // Asks the renderer what it really got, since the software one was requested without vsync;
  // present() uses the answer to decide whether to wait.
  if (SDL_GetRendererInfo(renderer_, &info) == 0) vsync_ = (info.flags & SDL_RENDERER_PRESENTVSYNC) != 0;
  SDL_RenderSetLogicalSize(renderer_, display.width, display.height);
  logInfo("window ", display.width * display.windowScale, "x", display.height * display.windowScale, " (", info.name,
          vsync_ ? ", vsync" : ", no vsync", ")");
}

Window::~Window() {
  // The renderer belongs to the window and goes first; the subsystems stop last.
  if (renderer_) SDL_DestroyRenderer(renderer_);
  if (window_) SDL_DestroyWindow(window_);
  SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_GAMECONTROLLER);
}

SurfacePtr Window::capture() {
  // The whole window at its real size: the logical scaling is lifted for the read.
  int w = 0, h = 0;
  SDL_GetRendererOutputSize(renderer_, &w, &h);
  SurfacePtr full(SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32));
  if (!full) return nullptr;
  SDL_RenderSetLogicalSize(renderer_, 0, 0);
  int ok = SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_RGBA32, full->pixels, full->pitch);
  // Restored before the result is checked, so a failed read cannot leave later frames drawn
  // unscaled.
  SDL_RenderSetLogicalSize(renderer_, display_.width, display_.height);
  if (ok != 0) {
    logError("window capture failed: ", SDL_GetError());
    return nullptr;
  }
  return full;
}

void Window::present() {
  SDL_RenderPresent(renderer_);
  if (!vsync_) {
    // At 1,000,000 ticks a second a frame lasts 16,666 ticks. If 10,000 have passed since the last
    // present, the remaining 6,666 become a delay of 6 ms.
    Uint64 frequency = SDL_GetPerformanceFrequency();
    Uint64 target = lastPresent_ + static_cast<Uint64>(kFallbackFrameSeconds * static_cast<double>(frequency));
    Uint64 now = SDL_GetPerformanceCounter();
    // The first frame has no earlier time to wait from. Checking now against target also keeps the
    // unsigned subtraction from wrapping when a frame ran late.
    if (lastPresent_ != 0 && now < target) SDL_Delay(static_cast<Uint32>((target - now) * 1000 / frequency));
    // Read again after the delay, so the next frame is measured from the end of this wait.
    lastPresent_ = SDL_GetPerformanceCounter();
  }
}

void Window::setFullscreen(bool on) {
  // The flag changes only when SDL accepts the switch, so a failed toggle leaves it matching the
  // window.
  if (SDL_SetWindowFullscreen(window_, on ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0) == 0) fullscreen_ = on;
  else logWarning("fullscreen toggle failed: ", SDL_GetError());
}

void Window::pumpEvents() {
  SDL_Event e;
  while (SDL_PollEvent(&e)) {
    if (e.type == SDL_QUIT || (e.type == SDL_WINDOWEVENT && e.window.event == SDL_WINDOWEVENT_CLOSE)) {
      // Only recorded here; the events still queued are handled as usual.
      closeRequested_ = true;
      continue;
    }
    // Key repeats are left out, or holding the key would flip the mode again and again.
    if (e.type == SDL_KEYDOWN && !e.key.repeat &&
        (e.key.keysym.sym == SDLK_F11 || (e.key.keysym.sym == SDLK_RETURN && (e.key.keysym.mod & KMOD_ALT)))) {
      setFullscreen(!fullscreen_);
      continue;  // the toggle is the window's, not a game key
    }
    // Pointer sinks get their translated event first; the event sinks then receive the same SDL
    // event unchanged.
    forwardPointer(e);
    for (SdlEventSink* sink : eventSinks_) sink->handleEvent(e);
  }
}

void Window::forwardPointer(const SDL_Event& e) {
  PointerEvent p;
  switch (e.type) {
    // The renderer has already turned mouse coordinates into logical pixels.
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
      // Mouse events that SDL made from touches are dropped, as the finger events already report
      // them. Of the buttons, only the left one acts as a pointer.
      if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT) return;
      mouseDown_ = e.type == SDL_MOUSEBUTTONDOWN;
      p.phase = mouseDown_ ? PointerEvent::Phase::Down : PointerEvent::Phase::Up;
      p.position = {static_cast<float>(e.button.x), static_cast<float>(e.button.y)};
      break;
    case SDL_MOUSEMOTION:
      if (e.motion.which == SDL_TOUCH_MOUSEID) return;
      p.phase = PointerEvent::Phase::Move;
      p.position = {static_cast<float>(e.motion.x), static_cast<float>(e.motion.y)};
      break;
    // Fingers come normalised to the logical view.
    case SDL_FINGERDOWN:
    case SDL_FINGERUP:
    case SDL_FINGERMOTION:
      // The finger's id keeps simultaneous touches apart.
      p.pointer = static_cast<std::int64_t>(e.tfinger.fingerId);
      p.phase = e.type == SDL_FINGERDOWN ? PointerEvent::Phase::Down
                : e.type == SDL_FINGERUP ? PointerEvent::Phase::Up
                                         : PointerEvent::Phase::Move;
      // On a view 320 wide, a finger at x 0.5 lands on pixel 160.
      p.position = {e.tfinger.x * static_cast<float>(display_.width), e.tfinger.y * static_cast<float>(display_.height)};
      break;
    default:
      return;
  }
  for (PointerSink* sink : pointerSinks_) sink->handlePointer(p);
}

}  // namespace ek
