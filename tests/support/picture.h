#pragma once
// Reads a PNG written by the engine and answers pixel colours, for screenshot tests.

#include <SDL_image.h>

#include <cstdlib>
#include <filesystem>
#include <ostream>

#include "engine/render/painter.h"

namespace ektest {

struct Rgb {
  int r, g, b;
  bool operator==(const Rgb&) const = default;
};
inline std::ostream& operator<<(std::ostream& out, const Rgb& c) { return out << "(" << c.r << "," << c.g << "," << c.b << ")"; }

class Picture {
 public:
  explicit Picture(const std::filesystem::path& file) {
    ek::ensureSdlMediaLibraries();
    SDL_Surface* loaded = IMG_Load(file.string().c_str());
    if (loaded) {
      surface_ = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
      SDL_FreeSurface(loaded);
    }
  }
  ~Picture() { SDL_FreeSurface(surface_); }
  Picture(const Picture&) = delete;
  Picture& operator=(const Picture&) = delete;
  bool ok() const { return surface_ != nullptr; }
  int width() const { return surface_->w; }
  int height() const { return surface_->h; }
  Rgb at(int x, int y) const {
    const auto* p = static_cast<const Uint8*>(surface_->pixels) + y * surface_->pitch + x * 4;
    return {p[0], p[1], p[2]};
  }
  /// Pixels in the rectangle that differ from `background`.
  int countNot(Rgb background, int x, int y, int w, int h) const {
    int n = 0;
    for (int j = y; j < y + h; ++j)
      for (int i = x; i < x + w; ++i) n += at(i, j) == background ? 0 : 1;
    return n;
  }

 private:
  SDL_Surface* surface_ = nullptr;
};

/// Copies a screenshot a test wrote into the folder named by EK_KEEP_SHOTS, when it is set, so
/// that people can look at it after the run.
inline void keepForLooking(const std::filesystem::path& file) {
  const char* keep = std::getenv("EK_KEEP_SHOTS");
  if (!keep || !*keep) return;
  std::error_code ec;
  std::filesystem::create_directories(keep, ec);
  std::filesystem::copy_file(file, std::filesystem::path(keep) / file.filename(),
                             std::filesystem::copy_options::overwrite_existing, ec);
}

}  // namespace ektest
