#pragma once
/// Where the render system draws: a window (presented every frame) or an offscreen picture
/// (drawn on request). Both give an SDL renderer at the display's logical resolution and can
/// copy what was drawn into a surface for a PNG.

#include <SDL.h>

#include <memory>
#include <string>

namespace ek {

/// An SDL surface that frees itself.
struct SurfaceDeleter {
  void operator()(SDL_Surface* s) const { SDL_FreeSurface(s); }
};
using SurfacePtr = std::unique_ptr<SDL_Surface, SurfaceDeleter>;

class RenderTarget {
 public:
  virtual ~RenderTarget() = default;
  /// The renderer to draw with; valid as long as the target lives.
  virtual SDL_Renderer* renderer() = 0;
  /// A copy of the picture drawn since the last clear, at the logical resolution (RGBA), or
  /// null with the reason logged.
  virtual SurfacePtr capture() = 0;
  /// Shows the frame (a window); offscreen targets do nothing.
  virtual void present() {}
};

/// Drawing into memory with SDL's software renderer: no display needed.
class OffscreenTarget final : public RenderTarget {
 public:
  /// Throws std::runtime_error when SDL cannot make the picture.
  OffscreenTarget(int width, int height);
  ~OffscreenTarget() override;
  SDL_Renderer* renderer() override { return renderer_; }
  SurfacePtr capture() override;

 private:
  SurfacePtr surface_;
  SDL_Renderer* renderer_ = nullptr;
};

/// Writes a surface as a PNG; false (and the reason logged) on failure.
bool savePng(SDL_Surface& surface, const std::string& file);

}  // namespace ek
