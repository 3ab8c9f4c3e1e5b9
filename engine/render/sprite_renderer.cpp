#include "engine/render/sprite_renderer.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/render/display_settings.h"
#include "engine/render/painter.h"

namespace ek {

namespace {

/// A stretch of the quad along one axis, [from, to] as parts of its length, showing the
/// picture from `start` on.
struct Span {
  float from, to, start;
};

/// The quad cut where the picture, shifted by `offset` (wrapped into [0, 1)), starts again.
int wrappedSpans(float offset, Span out[2]) {
  float o = offset - std::floor(offset);
  if (o <= 0) {
    out[0] = {0, 1, 0};
    return 1;
  }
  out[0] = {0, 1 - o, o};
  out[1] = {1 - o, 1, 0};
  return 2;
}

/// Draws `texture` over the quad (corners from the bottom left, counter-clockwise) shifted by
/// `offset`: up to four pieces, each showing its part of the picture.
void texturedQuadWrapped(Painter& painter, const Texture& texture, UvRect uv, const Vec2 quad[4], Vec2 offset,
                         Color tint) {
  Span across[2], up[2];
  int columns = wrappedSpans(offset.x, across), rows = wrappedSpans(offset.y, up);
  auto at = [&](float a, float b) { return quad[0] + (quad[1] - quad[0]) * a + (quad[3] - quad[0]) * b; };
  float du = uv.u1 - uv.u0, dv = uv.v1 - uv.v0;
  for (int i = 0; i < columns; ++i)
    for (int j = 0; j < rows; ++j) {
      const Span &x = across[i], &y = up[j];
      Vec2 piece[4] = {at(x.from, y.from), at(x.to, y.from), at(x.to, y.to), at(x.from, y.to)};
      // Picture rows run top down while the quad's parts count from the bottom.
      float u0 = uv.u0 + du * x.start, v1 = uv.v1 - dv * y.start;
      UvRect part{u0, v1 - dv * (y.to - y.from), u0 + du * (x.to - x.from), v1};
      painter.texturedQuad(texture, part, piece, tint);
    }
}

}  // namespace

void SpriteRenderer::declareFields(Fields& f) {
  Renderer::declareFields(f);
  f("sprite", sprite)("color", color)("size", size)("pivot", pivot)("flipX", flipX)("flipY", flipY)("cellSize", cellSize)(
      "shape", shape)("placeholderColor", placeholderColor)("flashAmount", flashAmount)("flashColor", flashColor)(
      "textureOffset", textureOffset)("tiled", tiled);
}

void SpriteRenderer::worldCorners(Vec2 out[4]) const {
  float x0 = -pivot.x * size.x, x1 = (1 - pivot.x) * size.x;
  float y0 = -pivot.y * size.y, y1 = (1 - pivot.y) * size.y;
  const Transform& t = transform();
  out[0] = t.transformPoint({x0, y0}).xy();
  out[1] = t.transformPoint({x1, y0}).xy();
  out[2] = t.transformPoint({x1, y1}).xy();
  out[3] = t.transformPoint({x0, y1}).xy();
}

Rect SpriteRenderer::bounds() const {
  Vec2 c[4];
  worldCorners(c);
  Rect r{c[0], c[0]};
  for (int i = 1; i < 4; ++i) {
    r.min = {std::min(r.min.x, c[i].x), std::min(r.min.y, c[i].y)};
    r.max = {std::max(r.max.x, c[i].x), std::max(r.max.y, c[i].y)};
  }
  return r;
}

Color SpriteRenderer::placeholderBaseColor() const {
  if (placeholderColor.a > 0) return placeholderColor;
  const GameObject& o = gameObject();
  return ek::placeholderColor(o.tag, o.world().project().layerNames[static_cast<std::size_t>(o.layer())]);
}

Color SpriteRenderer::flashed(Color color, Color flashColor, float flashAmount) {
  float t = std::clamp(flashAmount, 0.0f, 1.0f);
  auto mix = [t](float a, float b) { return a + (b - a) * t; };
  return {mix(color.r, flashColor.r), mix(color.g, flashColor.g), mix(color.b, flashColor.b), color.a};
}

void SpriteRenderer::draw(Painter& painter, const Camera& camera) const {
  if (color.a <= 0) return;
  Vec2 world[4], screen[4];
  worldCorners(world);
  SpriteRef ref = SpriteRef::parse(sprite);
  const Texture* texture = ref.empty() ? nullptr : painter.texture(ref.path);
  if (texture && tiled) {
    drawTiled(painter, camera, *texture, ref);
    return;
  }
  if (texture) {
    // Pictures sit on the art pixel grid, so that their pixels stay whole on screen.
    const DisplaySettings& display = DisplaySettings::current();
    Vec2 shift{display.snapToPixel(world[0].x) - world[0].x, display.snapToPixel(world[0].y) - world[0].y};
    for (auto& corner : world) corner = corner + shift;
  }
  // Flipping swaps which corner shows which edge of the picture.
  if (flipX) { std::swap(world[0], world[1]); std::swap(world[2], world[3]); }
  if (flipY) { std::swap(world[0], world[3]); std::swap(world[1], world[2]); }
  for (int i = 0; i < 4; ++i) screen[i] = camera.worldToScreen(world[i]);

  if (texture) {
    texturedQuadWrapped(painter, *texture, texture->uvOf(ref, cellSize), screen, textureOffset,
                        flashed(color, flashColor, flashAmount));
    return;
  }
  Color base = placeholderBaseColor();
  Color tinted{base.r * color.r, base.g * color.g, base.b * color.b, base.a * color.a};
  painter.fillShape(shape, screen, flashed(tinted, flashColor, flashAmount));
}

void SpriteRenderer::drawTiled(Painter& painter, const Camera& camera, const Texture& texture, const SpriteRef& ref) const {
  const DisplaySettings& display = DisplaySettings::current();
  Vec2 cell = texture.nativeCell.x > 0 ? texture.nativeCell
              : (cellSize.x > 0 && cellSize.y > 0 ? cellSize : Vec2{static_cast<float>(texture.width), static_cast<float>(texture.height)});
  float ppu = static_cast<float>(display.pixelsPerUnit);
  float tileW = cell.x / ppu, tileH = cell.y / ppu;
  const std::vector<int>* group = nullptr;
  if (auto it = texture.cellGroups.find(ref.cellName); it != texture.cellGroups.end()) group = &it->second;
  UvRect single = texture.uvOf(ref, cellSize);
  Rect area = bounds();
  area.min = {display.snapToPixel(area.min.x), display.snapToPixel(area.min.y)};
  area.max = {display.snapToPixel(area.max.x), display.snapToPixel(area.max.y)};
  constexpr float kSlack = 1e-4f;
  for (float top = area.max.y; top > area.min.y + kSlack; top -= tileH) {
    float h = std::min(tileH, top - area.min.y);
    for (float left = area.min.x; left < area.max.x - kSlack; left += tileW) {
      float w = std::min(tileW, area.max.x - left);
      UvRect uv = single;
      if (group && !group->empty()) {
        // The tile's place in the world picks its variant.
        auto gx = static_cast<std::uint32_t>(static_cast<int>(std::floor(left / tileW + 0.5f)));
        auto gy = static_cast<std::uint32_t>(static_cast<int>(std::floor(top / tileH + 0.5f)));
        std::uint32_t hash = (gx * 73856093u) ^ (gy * 19349663u);
        hash ^= hash >> 13;
        hash *= 0x5bd1e995u;
        hash ^= hash >> 15;
        uv = texture.cellUv((*group)[hash % group->size()], cell);
      }
      uv.u1 = uv.u0 + (uv.u1 - uv.u0) * (w / tileW);
      uv.v1 = uv.v0 + (uv.v1 - uv.v0) * (h / tileH);
      Vec2 screen[4] = {camera.worldToScreen({left, top - h}), camera.worldToScreen({left + w, top - h}),
                        camera.worldToScreen({left + w, top}), camera.worldToScreen({left, top})};
      painter.texturedQuad(texture, uv, screen, flashed(color, flashColor, flashAmount));
    }
  }
}

}  // namespace ek
