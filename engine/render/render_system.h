#pragma once
/// The drawing subsystem. After the late updates it computes, for every renderer, whether
/// the main camera sees it and sends onBecameVisible / onBecameInvisible to the components of
/// its object when that changes — in headless runs too. Then, with a window, it draws the
/// world (renderers sorted by sorting layer and order) and the screen layers (UI canvases)
/// and presents the frame; headless, it draws only when a screenshot is asked for, into an
/// offscreen picture at the same logical resolution.

#include <filesystem>
#include <memory>
#include <optional>
#include <vector>

#include "engine/core/object.h"
#include "engine/core/system.h"
#include "engine/render/display_settings.h"

namespace ek {

class Painter;
class Renderer;
class RenderTarget;
class Window;
class World;

/// Something drawn over the world in screen pixels (the UI); drawn in the order added.
class ScreenLayer {
 public:
  virtual ~ScreenLayer() = default;
  virtual void drawScreen(World& world, Painter& painter) = 0;
};

class RenderSystem final : public System {
 public:
  /// Headless when `window` is null. The settings come from the world's project data.
  RenderSystem(World& world, std::unique_ptr<Window> window);
  ~RenderSystem() override;

  /// The render system of the current world, or null.
  static RenderSystem* current();

  const DisplaySettings& display() const { return display_; }
  /// The window, or null in headless runs.
  Window* window() const { return window_; }
  /// Fullscreen on or off for the window; remembered (and without effect) in headless runs.
  void setFullscreen(bool on);
  bool fullscreen() const;
  /// Adds a layer drawn over the world; not owned, it must live as long as this system.
  void addScreenLayer(ScreenLayer* layer) { screenLayers_.push_back(layer); }

  /// Draws the current state now and writes it as a PNG; false (logged) when that fails.
  bool saveScreenshot(const std::filesystem::path& file);
  /// Draws the current state now (offscreen when headless) without presenting or saving.
  void drawNow() { drawFrame(world_); }
  /// Writes a screenshot of this frame when it is drawn.
  void requestScreenshot(const std::filesystem::path& file) { pendingScreenshot_ = file; }

  /// Renderers drawn in the last drawn frame (for checks and the benchmark).
  std::size_t lastDrawCount() const { return lastDrawCount_; }

  /// The visibility pass.
  void afterLateUpdate(World& world) override;
  /// Draws and presents with a window; headless, draws only for a requested screenshot.
  void draw(World& world) override;

 private:
  void updateVisibility(World& world);
  /// Clears and draws world and screen layers into the current target.
  void drawFrame(World& world);
  RenderTarget& target();

  World& world_;
  DisplaySettings display_;
  Window* window_ = nullptr;
  bool headlessFullscreen_ = false;
  std::unique_ptr<RenderTarget> target_;
  std::unique_ptr<Painter> painter_;
  std::vector<ScreenLayer*> screenLayers_;
  std::vector<Handle<Renderer>> visible_;
  std::optional<std::filesystem::path> pendingScreenshot_;
  std::size_t lastDrawCount_ = 0;
};

}  // namespace ek
