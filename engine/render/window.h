#pragma once
/// The game window: an SDL window with a renderer synchronised to the display's refresh
/// (vsync), drawing at a fixed logical resolution that a resized window scales with
/// letterboxing. F11 and Alt+Enter toggle fullscreen. Closing the window asks the run to end.
/// Events are handed on to the sinks added here (keyboard and game pad input, UI pointers).

#include <SDL.h>

#include <string>
#include <vector>

#include "engine/input/device_events.h"
#include "engine/render/display_settings.h"
#include "engine/render/render_target.h"

namespace ek {

class Window final : public RenderTarget {
 public:
  /// Opens the window; throws std::runtime_error when there is no display or SDL fails.
  explicit Window(const DisplaySettings& display);
  ~Window() override;

  /// True when a window can be opened here (a real video driver with a display).
  static bool displayAvailable();

  SDL_Renderer* renderer() override { return renderer_; }
  SurfacePtr capture() override;
  void present() override;

  /// Sinks get every event from now on; they must outlive the window or be removed.
  void addEventSink(SdlEventSink* sink) { eventSinks_.push_back(sink); }
  void addPointerSink(PointerSink* sink) { pointerSinks_.push_back(sink); }

  /// Handles the operating system's events; call once per frame before World::runFrame.
  void pumpEvents();
  /// True once the window was closed (or the process asked to quit).
  bool closeRequested() const { return closeRequested_; }
  bool fullscreen() const { return fullscreen_; }
  void setFullscreen(bool on);
  /// SDL's id of the window, as its events carry it.
  Uint32 windowId() const { return SDL_GetWindowID(window_); }
  /// True when presenting waits for the display's refresh.
  bool vsync() const { return vsync_; }

 private:
  void forwardPointer(const SDL_Event& e);

  DisplaySettings display_;
  SDL_Window* window_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;
  std::vector<SdlEventSink*> eventSinks_;
  std::vector<PointerSink*> pointerSinks_;
  bool closeRequested_ = false;
  bool fullscreen_ = false;
  bool vsync_ = false;
  bool mouseDown_ = false;
  Uint64 lastPresent_ = 0;
};

}  // namespace ek
