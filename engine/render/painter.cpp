/*
 * Draws filled shapes, pictures and text through one SDL renderer. Pictures, fonts and rendered
 * lines of text are each loaded or made on first request and kept in a map, and failures are
 * remembered there as null in most cases. Upright quads take SDL's rectangle calls and the others
 * become triangles, both from four corners ordered bottom left, bottom right, top right, top left.
 * Text ends up as a white texture drawn by the same path as pictures, with its colour as the tint.
 */
#include "engine/render/painter.h"

#include <SDL_image.h>
#include <SDL_ttf.h>

#include <cmath>
#include <cstring>

#include "engine/core/log.h"
#include "engine/data/data_error.h"
#include "engine/render/bidi_text.h"
#include "engine/render/pixel_look.h"

namespace ek {

namespace {
// Rendered lines of text are cached; past this many the cache starts again (texts that
// change every frame, such as timers, would otherwise grow it without end).
constexpr std::size_t kMaxCachedTexts = 512;
constexpr int kCircleSegments = 28;

// Clamps first, then rounds to the nearest byte: 0.5 gives 127.5 + 0.5, so 128.
SDL_Color toSdl(Color c) {
  auto byte = [](float v) { return static_cast<Uint8>(clamp(v, 0, 1) * 255.0f + 0.5f); };
  return {byte(c.r), byte(c.g), byte(c.b), byte(c.a)};
}
SDL_Vertex vertex(Vec2 p, SDL_Color c, float u = 0, float v = 0) { return {{p.x, p.y}, c, {u, v}}; }
Vec2 mid(Vec2 a, Vec2 b) { return (a + b) * 0.5f; }
/// A quad whose edges run along the screen axes (corners in fillShape order, maybe mirrored).
bool isUpright(const Vec2 p[4]) {
  auto same = [](float a, float b) { return std::fabs(a - b) < 1e-3f; };
  return same(p[0].y, p[1].y) && same(p[2].y, p[3].y) && same(p[0].x, p[3].x) && same(p[1].x, p[2].x);
}

void destroyTexture(std::unique_ptr<Texture>& t) {
  if (t && t->handle) SDL_DestroyTexture(t->handle);
  t.reset();
}
}  // namespace

// The static initialiser runs once per process, so later calls cost nothing and a failed start is
// logged once, not retried.
void ensureSdlMediaLibraries() {
  static bool ready = [] {
    if ((IMG_Init(IMG_INIT_PNG) & IMG_INIT_PNG) == 0) logError("SDL_image could not start: ", IMG_GetError());
    if (TTF_WasInit() == 0 && TTF_Init() != 0) logError("SDL_ttf could not start: ", TTF_GetError());
    return true;
  }();
  (void)ready;
}

// Cells count from 0, left to right and then down. In a 64 by 32 picture with 16 by 16 cells, cell
// 5 is column 1, row 1: u 0.25 to 0.5, v 0.5 to 1. A cell outside the sheet gives the default
// rectangle, the one drawText uses for a whole texture.
UvRect Texture::cellUv(int cell, Vec2 cellSize) const {
  if (cell < 0 || cellSize.x <= 0 || cellSize.y <= 0 || width <= 0 || height <= 0) return {};
  int columns = static_cast<int>(static_cast<float>(width) / cellSize.x);
  int rows = static_cast<int>(static_cast<float>(height) / cellSize.y);
  if (columns <= 0 || rows <= 0 || cell >= columns * rows) return {};
  float w = static_cast<float>(width), h = static_cast<float>(height);
  float x = static_cast<float>(cell % columns) * cellSize.x, y = static_cast<float>(cell / columns) * cellSize.y;
  return {x / w, y / h, (x + cellSize.x) / w, (y + cellSize.y) / h};
}

UvRect Texture::uvOf(const SpriteRef& ref, Vec2 cellSize) const {
  // A usable size from the caller overrides the sheet's own cell size.
  Vec2 cut = cellSize.x > 0 && cellSize.y > 0 ? cellSize : nativeCell;
  int cell = ref.cell;
  if (!ref.cellName.empty()) {
    auto it = cellNames.find(ref.cellName);
    // A name takes precedence over the number. An unknown one becomes -1, which ends as the first
    // frame for a look and the default rectangle for other pictures.
    cell = it == cellNames.end() ? -1 : it->second;
  }
  // A look's sheet is never meant whole: its first frame stands for it.
  if (cell < 0 && nativeCell.x > 0) cell = 0;
  return cellUv(cell, cut);
}

Painter::Painter(SDL_Renderer* renderer, std::filesystem::path dataDir) : renderer_(renderer), dataDir_(std::move(dataDir)) {
  ensureSdlMediaLibraries();
  // Without blending, the alpha of filled shapes would be ignored.
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
}

// The renderer must still exist here, because SDL frees a renderer's textures along with it and
// the handles would then be stale.
Painter::~Painter() {
  for (auto& [path, t] : textures_) destroyTexture(t);
  for (auto& [key, t] : texts_) destroyTexture(t);
  for (auto& [key, f] : fonts_)
    if (f) TTF_CloseFont(f);
}

void Painter::clear(Color color) {
  SDL_Color c = toSdl(color);
  // Alpha is fixed at 255, so the colour's own alpha has no effect on the background.
  SDL_SetRenderDrawColor(renderer_, c.r, c.g, c.b, 255);
  SDL_RenderClear(renderer_);
}

void Painter::fillQuad(const Vec2 p[4], Color color) {
  SDL_Color c = toSdl(color);
  if (isUpright(p)) {  // the plain rectangle path is much faster than triangles
    // A mirrored quad has its corners swapped, so the smaller coordinate and the absolute
    // difference give the same rectangle either way.
    SDL_FRect r{std::fmin(p[0].x, p[1].x), std::fmin(p[0].y, p[3].y), std::fabs(p[1].x - p[0].x), std::fabs(p[3].y - p[0].y)};
    if (r.w <= 0 || r.h <= 0) return;  // SDL would still draw an empty rectangle as a line
    SDL_SetRenderDrawColor(renderer_, c.r, c.g, c.b, c.a);
    SDL_RenderFillRectF(renderer_, &r);
    return;
  }
  SDL_Vertex v[4] = {vertex(p[0], c), vertex(p[1], c), vertex(p[2], c), vertex(p[3], c)};
  const int indices[6] = {0, 1, 2, 0, 2, 3};
  SDL_RenderGeometry(renderer_, nullptr, v, 4, indices, 6);
}

void Painter::fillShape(Shape shape, const Vec2 p[4], Color color) {
  SDL_Color c = toSdl(color);
  switch (shape) {
    case Shape::Box:
      fillQuad(p, color);
      return;
    case Shape::Triangle: {
      // The tip is the middle of the top edge, so the triangle turns and mirrors with its quad.
      SDL_Vertex v[3] = {vertex(p[0], c), vertex(p[1], c), vertex(mid(p[2], p[3]), c)};
      SDL_RenderGeometry(renderer_, nullptr, v, 3, nullptr, 0);
      return;
    }
    case Shape::Diamond: {
      Vec2 d[4] = {mid(p[0], p[1]), mid(p[1], p[2]), mid(p[2], p[3]), mid(p[3], p[0])};
      fillQuad(d, color);
      return;
    }
    case Shape::Circle: {
      // An ellipse inscribed in the quad, as a fan around its centre.
      Vec2 centre = mid(p[0], p[2]);
      // Half the bottom edge and half the left edge serve as the ellipse's axes, so a stretched or
      // turned quad gives a matching ellipse.
      Vec2 a = (p[1] - p[0]) * 0.5f, b = (p[3] - p[0]) * 0.5f;
      // The centre plus 29 rim points for 28 segments; the last rim point repeats the first to
      // close the ring.
      SDL_Vertex v[kCircleSegments + 2];
      int idx[kCircleSegments * 3];
      v[0] = vertex(centre, c);
      for (int i = 0; i <= kCircleSegments; ++i) {
        float t = 2 * 3.14159265f * static_cast<float>(i) / kCircleSegments;
        v[i + 1] = vertex(centre + a * std::cos(t) + b * std::sin(t), c);
        // A segment needs two rim points, so the first pass only places one. Index 0 is the
        // centre, and rim point i sits at index i + 1.
        if (i > 0) idx[(i - 1) * 3] = 0, idx[(i - 1) * 3 + 1] = i, idx[(i - 1) * 3 + 2] = i + 1;
      }
      SDL_RenderGeometry(renderer_, nullptr, v, kCircleSegments + 2, idx, kCircleSegments * 3);
      return;
    }
  }
}

void Painter::texturedQuad(const Texture& texture, UvRect uv, const Vec2 p[4], Color tint) {
  SDL_Color c = toSdl(tint);
  // Unrotated quads (most sprites) take the plain copy path; mirroring is a flip there.
  if (isUpright(p)) {
    float w = static_cast<float>(texture.width), h = static_cast<float>(texture.height);
    // SDL copies whole pixels here, so the fractions are scaled and rounded: u 0.25 to 0.5 of a 64
    // pixel wide texture is 16 pixels starting at 16.
    SDL_Rect src{static_cast<int>(std::lround(uv.u0 * w)), static_cast<int>(std::lround(uv.v0 * h)),
                 static_cast<int>(std::lround((uv.u1 - uv.u0) * w)), static_cast<int>(std::lround((uv.v1 - uv.v0) * h))};
    SDL_FRect dst{std::fmin(p[0].x, p[1].x), std::fmin(p[0].y, p[3].y), std::fabs(p[1].x - p[0].x), std::fabs(p[3].y - p[0].y)};
    // Screen y grows downwards, so a top corner with the larger y means the quad is upside down.
    int flip = (p[1].x < p[0].x ? SDL_FLIP_HORIZONTAL : 0) | (p[3].y > p[0].y ? SDL_FLIP_VERTICAL : 0);
    // Modulation stays on the texture, which may be shared by many draws, so it is set again for
    // each one.
    SDL_SetTextureColorMod(texture.handle, c.r, c.g, c.b);
    SDL_SetTextureAlphaMod(texture.handle, c.a);
    SDL_RenderCopyExF(renderer_, texture.handle, &src, &dst, 0, nullptr, static_cast<SDL_RendererFlip>(flip));
    return;
  }
  // Here the tint travels in the vertex colours, so whatever an earlier upright draw left on the
  // texture is put back to neutral.
  SDL_SetTextureColorMod(texture.handle, 255, 255, 255);
  SDL_SetTextureAlphaMod(texture.handle, 255);
  // The picture's rows run top down, the quad's corners start at the bottom left.
  SDL_Vertex v[4] = {vertex(p[0], c, uv.u0, uv.v1), vertex(p[1], c, uv.u1, uv.v1), vertex(p[2], c, uv.u1, uv.v0),
                     vertex(p[3], c, uv.u0, uv.v0)};
  const int indices[6] = {0, 1, 2, 0, 2, 3};
  SDL_RenderGeometry(renderer_, texture.handle, v, 4, indices, 6);
}

void Painter::fillRect(float x, float y, float w, float h, Color color) {
  // The bottom edge is at y + h because screen y grows downwards.
  Vec2 p[4] = {{x, y + h}, {x + w, y + h}, {x + w, y}, {x, y}};
  fillQuad(p, color);
}

void Painter::outlineRect(float x, float y, float w, float h, float t, Color color) {
  fillRect(x, y, w, t, color);
  fillRect(x, y + h - t, w, t, color);
  // The sides leave out the strips already drawn, so a translucent colour is not laid twice at the
  // corners: height 20 and thickness 2 give sides 16 tall.
  fillRect(x, y + t, t, h - 2 * t, color);
  fillRect(x + w - t, y + t, t, h - 2 * t, color);
}

// The entry is created empty before loading. A picture that fails therefore stays null, and later
// calls return at once without touching the disk or logging again. Textures remain valid until the
// painter is destroyed.
const Texture* Painter::texture(const std::string& path) {
  auto [it, added] = textures_.try_emplace(path);
  if (!added) return it->second.get();
  auto made = std::make_unique<Texture>();
  SDL_Surface* surface = nullptr;
  if (isLookPath(path)) {
    surface = lookSurface(path, *made);
    if (!surface) return nullptr;
  } else {
    std::filesystem::path file = dataDir_ / path;
    surface = IMG_Load(file.string().c_str());
    if (!surface) {
      logWarning("picture \"", path, "\" cannot be read (", IMG_GetError(), "); drawing a placeholder");
      return nullptr;
    }
  }
  SDL_Texture* handle = SDL_CreateTextureFromSurface(renderer_, surface);
  // The size is taken before the surface is freed.
  made->width = surface->w;
  made->height = surface->h;
  SDL_FreeSurface(surface);
  if (!handle) {
    logWarning("picture \"", path, "\" cannot be used: ", SDL_GetError());
    return nullptr;
  }
  SDL_SetTextureBlendMode(handle, SDL_BLENDMODE_BLEND);
  made->handle = handle;
  it->second = std::move(made);
  return it->second.get();
}

// Builds the look's whole sheet as a surface, which the caller must free, and fills `into` with
// the cell size and names that uvOf looks up. Bad data is logged and gives null, so drawing goes
// on.
SDL_Surface* Painter::lookSurface(const std::string& path, Texture& into) {
  try {
    const PixelLook& look = loadPixelLook(dataDir_, path);
    std::vector<std::uint32_t> pixels = look.sheet();
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, look.sheetWidth(), look.sheetHeight(), 32, SDL_PIXELFORMAT_RGBA32);
    if (!surface) return nullptr;
    // Copied row by row, since SDL may pad its rows beyond four bytes per pixel.
    for (int y = 0; y < surface->h; ++y)
      std::memcpy(static_cast<Uint8*>(surface->pixels) + y * surface->pitch, pixels.data() + y * surface->w,
                  static_cast<std::size_t>(surface->w) * 4);
    into.nativeCell = {static_cast<float>(look.width), static_cast<float>(look.height)};
    // A clip's name stands for its first frame. Frame names are written afterwards, so a frame
    // sharing a clip's name replaces it.
    for (auto& [name, frames] : look.clips) into.cellNames[name] = frames.front();
    into.cellGroups.insert(look.clips.begin(), look.clips.end());
    for (std::size_t i = 0; i < look.frameNames.size(); ++i) into.cellNames[look.frameNames[i]] = static_cast<int>(i);
    return surface;
  } catch (const DataError& e) {
    logError(e.what(), "; drawing a placeholder");
    return nullptr;
  }
}

TTF_Font* Painter::font(const std::string& path, int pixelSize) {
  // Each size of a font file is opened separately, and a failed open is kept as null so that it is
  // warned about once.
  auto [it, added] = fonts_.try_emplace({path, pixelSize}, nullptr);
  if (!added) return it->second;
  std::filesystem::path file = dataDir_ / path;
  it->second = TTF_OpenFont(file.string().c_str(), pixelSize);
  if (!it->second) logWarning("font \"", path, "\" cannot be read: ", TTF_GetError());
  return it->second;
}

// The pointer belongs to the cache and holds only until a later call empties it, so use it before
// asking for another text.
const Texture* Painter::textTexture(const std::string& fontPath, int pixelSize, const std::string& text) {
  if (text.empty() || pixelSize <= 0) return nullptr;
  // The separators keep fields apart: size 1 with text "2x" and size 12 with text "x" would
  // otherwise share a key.
  std::string key = fontPath + '\n' + std::to_string(pixelSize) + '\n' + text;
  if (auto it = texts_.find(key); it != texts_.end()) return it->second.get();
  TTF_Font* f = font(fontPath, pixelSize);
  if (!f) return nullptr;
  // Checked only when a new line is about to be added, so repeated texts never empty the cache.
  // Fonts stay open.
  if (texts_.size() >= kMaxCachedTexts) {
    for (auto& [k, t] : texts_) destroyTexture(t);
    texts_.clear();
  }
  // Rendered white; the colour is applied as a tint when drawn.
  // Kept in reading order until here; right-to-left lines are drawn in visual order.
  SDL_Surface* surface = TTF_RenderUTF8_Blended(f, visualOrder(text).c_str(), SDL_Color{255, 255, 255, 255});
  std::unique_ptr<Texture> made;
  if (surface) {
    if (SDL_Texture* handle = SDL_CreateTextureFromSurface(renderer_, surface)) {
      SDL_SetTextureBlendMode(handle, SDL_BLENDMODE_BLEND);
      made = std::make_unique<Texture>(Texture{handle, surface->w, surface->h, {}, {}, {}});
    }
    SDL_FreeSurface(surface);
  }
  // A failed render is stored as null as well, and is not tried again until the cache is emptied.
  return (texts_[key] = std::move(made)).get();
}

// Measuring renders and caches the line, so drawing it right afterwards costs no second render.
// Empty or failed text measures zero.
Vec2 Painter::measureText(const std::string& fontPath, int pixelSize, const std::string& text) {
  const Texture* t = textTexture(fontPath, pixelSize, text);
  return t ? Vec2{static_cast<float>(t->width), static_cast<float>(t->height)} : Vec2{};
}

float Painter::drawText(const std::string& fontPath, int pixelSize, const std::string& text, float x, float y,
                        TextAlign align, Color color) {
  const Texture* t = textTexture(fontPath, pixelSize, text);
  if (!t) return 0;
  float w = static_cast<float>(t->width), h = static_cast<float>(t->height);
  // `x` is the left edge, middle or right edge by alignment: a 40 pixel wide text at x 100 starts
  // at 100, 80 or 60. `y` is the top in each case.
  float left = align == TextAlign::Left ? x : (align == TextAlign::Center ? x - w / 2 : x - w);
  Vec2 quad[4] = {{left, y + h}, {left + w, y + h}, {left + w, y}, {left, y}};
  texturedQuad(*t, {}, quad, color);
  return w;
}

}  // namespace ek
