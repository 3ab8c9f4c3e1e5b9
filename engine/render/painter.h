#pragma once
/// Drawing on an SDL renderer in logical screen pixels (origin top left, y down): filled
/// shapes, textured quads with a tint, rectangle outlines and text. It caches the pictures
/// and fonts it loads from the data folder; a file that cannot be read is reported once and
/// reads as null afterwards, so callers fall back to placeholders. The painter does not own
/// the SDL renderer; it must be destroyed before it.

#include <SDL.h>

#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/math.h"
#include "engine/render/sprite.h"

typedef struct _TTF_Font TTF_Font;

namespace ek {

/// Texture coordinates in [0, 1] of the part of a picture to draw.
struct UvRect {
  float u0 = 0, v0 = 0, u1 = 1, v1 = 1;
};

/// A loaded picture, owned by the painter that loaded it.
struct Texture {
  SDL_Texture* handle = nullptr;
  int width = 0, height = 0;
  /// A look's sheet knows its own frame size and frame names; pictures have neither.
  Vec2 nativeCell;
  std::map<std::string, int, std::less<>> cellNames;
  /// A look's clips by name: the frames a tiled sprite picks from for variation.
  std::map<std::string, std::vector<int>, std::less<>> cellGroups;
  /// The cell `cell` of a sheet cut into `cellSize` pixel cells (row by row from the top
  /// left); the whole picture for cell -1, a zero cell size or a cell past the end.
  UvRect cellUv(int cell, Vec2 cellSize) const;
  /// The part a reference shows: its cell by number or name, cut by `cellSize` or, when
  /// that is zero, by the sheet's own frame size.
  UvRect uvOf(const SpriteRef& ref, Vec2 cellSize) const;
};

enum class TextAlign { Left, Center, Right };

class Painter {
 public:
  Painter(SDL_Renderer* renderer, std::filesystem::path dataDir);
  ~Painter();
  Painter(const Painter&) = delete;
  Painter& operator=(const Painter&) = delete;

  SDL_Renderer* sdl() const { return renderer_; }
  /// Logical drawing size in pixels.
  int width() const { return width_; }
  int height() const { return height_; }
  void setLogicalSize(int width, int height) { width_ = width; height_ = height; }

  void clear(Color color);
  /// A filled quad; corners in order around it (any winding).
  void fillQuad(const Vec2 corners[4], Color color);
  /// A placeholder shape inscribed in the quad (corners: bottom left, bottom right, top
  /// right, top left of the shape).
  void fillShape(Shape shape, const Vec2 corners[4], Color color);
  /// The picture part `uv` mapped onto the quad (same corner order as fillShape), tinted.
  void texturedQuad(const Texture& texture, UvRect uv, const Vec2 corners[4], Color tint);
  void fillRect(float x, float y, float w, float h, Color color);
  void outlineRect(float x, float y, float w, float h, float thickness, Color color);

  /// The picture at `path` under the data folder (loaded on first use), or null. A ".look"
  /// path is drawn from its text into a sheet of its frames (see pixel_look.h).
  const Texture* texture(const std::string& path);
  /// Draws one line of text with its top at `y`, aligned at `x` as `align` says; returns
  /// the drawn width in pixels (0 when the font is missing or the text empty).
  float drawText(const std::string& fontPath, int pixelSize, const std::string& text, float x, float y,
                 TextAlign align, Color color);
  /// Width and height in pixels that drawText would use.
  Vec2 measureText(const std::string& fontPath, int pixelSize, const std::string& text);

  /// The font (under the data folder) every Text uses unless it names another.
  static constexpr const char* kDefaultFont = "fonts/DejaVuSans.ttf";

 private:
  TTF_Font* font(const std::string& path, int pixelSize);
  SDL_Surface* lookSurface(const std::string& path, Texture& into);
  const Texture* textTexture(const std::string& fontPath, int pixelSize, const std::string& text);

  SDL_Renderer* renderer_;
  std::filesystem::path dataDir_;
  int width_ = 0, height_ = 0;
  std::map<std::string, std::unique_ptr<Texture>> textures_;  // null entry: failed to load
  std::map<std::pair<std::string, int>, TTF_Font*> fonts_;
  std::map<std::string, std::unique_ptr<Texture>> texts_;
};

/// Makes sure SDL_image (PNG) and SDL_ttf are initialised; callable any number of times.
void ensureSdlMediaLibraries();

}  // namespace ek
