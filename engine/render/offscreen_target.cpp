/*
 * Draws into a memory surface through SDL's software renderer, which needs no window, and saves
 * surfaces as PNG. Capture hands out a copy, so later drawing does not change it.
 */
#include <SDL_image.h>

#include <stdexcept>
#include <string>

#include "engine/core/log.h"
#include "engine/render/painter.h"
#include "engine/render/render_target.h"

namespace ek {

OffscreenTarget::OffscreenTarget(int width, int height) {
  surface_.reset(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32));
  if (!surface_) throw std::runtime_error(std::string("offscreen picture: ") + SDL_GetError());
  renderer_ = SDL_CreateSoftwareRenderer(surface_.get());
  if (!renderer_) throw std::runtime_error(std::string("offscreen renderer: ") + SDL_GetError());
}

OffscreenTarget::~OffscreenTarget() {
  // The renderer draws into surface_, so it must go first; members are released only after this
  // body has run.
  if (renderer_) SDL_DestroyRenderer(renderer_);
}

SurfacePtr OffscreenTarget::capture() {
  // SDL batches draw commands; without the flush the copy could miss the latest ones.
  SDL_RenderFlush(renderer_);
  SurfacePtr copy(SDL_ConvertSurfaceFormat(surface_.get(), SDL_PIXELFORMAT_RGBA32, 0));
  if (!copy) logError("offscreen capture failed: ", SDL_GetError());
  return copy;
}

bool savePng(SDL_Surface& surface, const std::string& file) {
  ensureSdlMediaLibraries();
  if (IMG_SavePNG(&surface, file.c_str()) != 0) {
    logError("screenshot \"", file, "\" cannot be written: ", IMG_GetError());
    return false;
  }
  return true;
}

}  // namespace ek
