/*
 * Collects the looks found under the data folder into blocks of labelled strips, works out where
 * each strip goes, then draws them and saves the picture as a PNG. Loading comes first so that a
 * bad look ends the run before a font is opened or a surface made. Layout comes before drawing
 * because the height of the canvas is only known once the last row is placed. Problems travel back
 * as text, and an empty string means the file was written.
 */
#include "contact_sheet.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cstring>

#include "engine/data/data_error.h"
#include "engine/render/painter.h"
#include "engine/render/pixel_look.h"
#include "engine/render/render_target.h"

namespace {

constexpr int kScale = 3;
constexpr int kSheetWidth = 1800;
constexpr int kGap = 6;
constexpr int kLabelHeight = 16;
// On a little-endian machine the lowest byte is red and the highest alpha, so this is r 0x2b, g
// 0x2b, b 0x38, fully opaque.
constexpr Uint32 kBackground = 0xff382b2b;  // RGBA32 memory order: r, g, b, a
constexpr Uint32 kCellBackground = 0xff4a3a3a;

/// One labelled strip of frames.
struct Strip {
  std::string label;
  std::vector<int> frames;
};

struct Block {
  // Not owned. It is read again during layout and drawing, so the look must outlive the loading
  // loop.
  const ek::PixelLook* look;
  std::string title;
  std::vector<Strip> strips;
};

std::vector<Strip> stripsOf(const ek::PixelLook& look) {
  std::vector<Strip> strips;
  for (const auto& [name, frames] : look.clips) strips.push_back({name, frames});
  // Without clips, each frame becomes a strip of its own, labelled from frameNames, which must run
  // parallel to frames.
  if (strips.empty())
    for (std::size_t i = 0; i < look.frames.size(); ++i) strips.push_back({look.frameNames[i], {static_cast<int>(i)}});
  return strips;
}

int stripWidth(const ek::PixelLook& look, const Strip& s, int labelWidth) {
  // A frame takes its scaled width plus 2 pixels: four frames 16 wide need 4 * (48 + 2) = 200. The
  // drawing loop steps by the same amount, so change both together. A longer label widens the
  // strip so that it cannot run into its neighbour.
  int frames = static_cast<int>(s.frames.size()) * (look.width * kScale + 2);
  return std::max(frames, labelWidth);
}

class Canvas {
 public:
  Canvas(int width, int height) : surface_(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32)) {
    if (surface_) fill(0, 0, width, height, kBackground);
  }
  ~Canvas() { SDL_FreeSurface(surface_); }
  SDL_Surface* surface() { return surface_; }

  void fill(int x, int y, int w, int h, Uint32 colour) {
    SDL_Rect r{x, y, w, h};
    SDL_FillRect(surface_, &r, colour);
  }
  /// A frame enlarged kScale times, blended over the canvas.
  void frame(const ek::PixelLook& look, int index, int x0, int y0) {
    fill(x0, y0, look.width * kScale, look.height * kScale, kCellBackground);
    const auto& px = look.frames[static_cast<std::size_t>(index)];
    for (int y = 0; y < look.height; ++y)
      for (int x = 0; x < look.width; ++x) {
        Uint32 p = px[static_cast<std::size_t>(y * look.width + x)];
        // Alpha 0 leaves the cell background showing. The fill overwrites what is there, so the
        // other pixels get full alpha.
        if ((p >> 24) == 0) continue;
        fill(x0 + x * kScale, y0 + y * kScale, kScale, kScale, p | 0xff000000u);
      }
  }
  void text(TTF_Font* font, const std::string& s, int x, int y, SDL_Color colour) {
    if (!font || s.empty()) return;
    SDL_Surface* t = TTF_RenderUTF8_Blended(font, s.c_str(), colour);
    if (!t) return;
    SDL_Rect at{x, y, t->w, t->h};
    SDL_BlitSurface(t, nullptr, surface_, &at);
    SDL_FreeSurface(t);
  }

 private:
  SDL_Surface* surface_;
};

int labelWidth(TTF_Font* font, const std::string& s) {
  int w = 0, h = 0;
  if (font) TTF_SizeUTF8(font, s.c_str(), &w, &h);
  return w;
}

}  // namespace

std::vector<std::string> findLooks(const std::filesystem::path& dataDir) {
  std::vector<std::string> out;
  std::error_code ec;
  // With the error code, a missing art folder gives an empty list instead of an exception, and
  // writeContactSheet then reports that there are no looks.
  for (auto it = std::filesystem::recursive_directory_iterator(dataDir / "art", ec);
       !ec && it != std::filesystem::recursive_directory_iterator(); it.increment(ec)) {
    if (it->is_regular_file() && ek::isLookPath(it->path().string()))
      out.push_back(std::filesystem::relative(it->path(), dataDir).generic_string());
  }
  std::sort(out.begin(), out.end());
  return out;
}

std::string writeContactSheet(const std::filesystem::path& dataDir, const std::filesystem::path& out) {
  std::vector<Block> blocks;
  try {
    for (const auto& path : findLooks(dataDir)) {
      const ek::PixelLook& look = ek::loadPixelLook(dataDir, path);
      blocks.push_back({&look, path, stripsOf(look)});
    }
  } catch (const ek::DataError& e) {
    return e.what();
  }
  if (blocks.empty()) return "no looks under " + (dataDir / "art").string();

  ek::ensureSdlMediaLibraries();
  TTF_Font* font = TTF_OpenFont((dataDir / ek::Painter::kDefaultFont).string().c_str(), 12);
  TTF_Font* titleFont = TTF_OpenFont((dataDir / ek::Painter::kDefaultFont).string().c_str(), 16);

  // Lay out first (to know the height), then draw.
  struct Placed {
    int x, y;
  };
  std::vector<std::vector<Placed>> places(blocks.size());
  std::vector<int> titleY(blocks.size());
  int y = kGap;
  for (std::size_t b = 0; b < blocks.size(); ++b) {
    const ek::PixelLook& look = *blocks[b].look;
    titleY[b] = y;
    y += 22;
    int x = kGap, rowHeight = kLabelHeight + look.height * kScale;
    for (const auto& s : blocks[b].strips) {
      int w = stripWidth(look, s, labelWidth(font, s.label));
      // Wraps when the strip would pass x = 1794: one 200 wide at x = 1600 would end at 1800, so
      // it moves down. The x > kGap test keeps a strip too wide for the sheet from leaving an
      // empty row above it.
      if (x > kGap && x + w > kSheetWidth - kGap) x = kGap, y += rowHeight + kGap;
      places[b].push_back({x, y});
      x += w + 3 * kGap;
    }
    y += rowHeight + 3 * kGap;
  }

  Canvas canvas(kSheetWidth, y);
  if (!canvas.surface()) return std::string("cannot make the sheet: ") + SDL_GetError();
  for (std::size_t b = 0; b < blocks.size(); ++b) {
    const ek::PixelLook& look = *blocks[b].look;
    canvas.text(titleFont, blocks[b].title, kGap, titleY[b], {255, 214, 120, 255});
    for (std::size_t i = 0; i < blocks[b].strips.size(); ++i) {
      const Strip& s = blocks[b].strips[i];
      Placed p = places[b][i];
      canvas.text(font, s.label, p.x, p.y, {220, 220, 230, 255});
      for (std::size_t f = 0; f < s.frames.size(); ++f)
        canvas.frame(look, s.frames[f], p.x + static_cast<int>(f) * (look.width * kScale + 2), p.y + kLabelHeight);
    }
  }
  if (font) TTF_CloseFont(font);
  if (titleFont) TTF_CloseFont(titleFont);
  if (!ek::savePng(*canvas.surface(), out.string())) return "cannot write " + out.string();
  return {};
}
