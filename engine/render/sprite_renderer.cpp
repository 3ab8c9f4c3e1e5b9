/*
 * Places a sprite's rectangle in the world, projects it through the camera and hands it to the
 * painter as a textured quad or a placeholder shape. The bounds and the drawing share the same
 * corner calculation, so visibility is judged on the rectangle that is drawn. Flips, tint and
 * flash are applied only while drawing and leave the bounds alone.
 */
#include "engine/render/sprite_renderer.h"

#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/render/painter.h"

namespace ek {

void SpriteRenderer::declareFields(Fields& f) {
  Renderer::declareFields(f);
  f("sprite", sprite)("color", color)("size", size)("pivot", pivot)("flipX", flipX)("flipY", flipY)("cellSize", cellSize)(
      "shape", shape)("placeholderColor", placeholderColor)("flashAmount", flashAmount)("flashColor", flashColor);
}

void SpriteRenderer::worldCorners(Vec2 out[4]) const {
  // The pivot is the local origin: size 2 with pivot 0.5 spans -1 to 1, and with pivot 0 it spans
  // 0 to 2.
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
  // Starts from a real corner, not from zero, and grows over the other three, so a rotated sprite
  // gets the upright box around it.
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
  // Clamping keeps amounts outside 0 to 1 from overshooting either colour. For example, red 0.2
  // flashed towards 1.0 by 0.5 gives 0.6.
  float t = std::clamp(flashAmount, 0.0f, 1.0f);
  auto mix = [t](float a, float b) { return a + (b - a) * t; };
  return {mix(color.r, flashColor.r), mix(color.g, flashColor.g), mix(color.b, flashColor.b), color.a};
}

void SpriteRenderer::draw(Painter& painter, const Camera& camera) const {
  if (color.a <= 0) return;
  Vec2 world[4], screen[4];
  worldCorners(world);
  // Flipping swaps which corner shows which edge of the picture.
  if (flipX) { std::swap(world[0], world[1]); std::swap(world[2], world[3]); }
  // Both flips together exchange the diagonal corners, which is a half turn.
  if (flipY) { std::swap(world[0], world[3]); std::swap(world[1], world[2]); }
  for (int i = 0; i < 4; ++i) screen[i] = camera.worldToScreen(world[i]);

  if (!sprite.empty()) {
    SpriteRef ref = SpriteRef::parse(sprite);
    // A null texture falls through to the placeholder below.
    if (const Texture* texture = painter.texture(ref.path)) {
      painter.texturedQuad(*texture, texture->cellUv(ref.cell, cellSize), screen, flashed(color, flashColor, flashAmount));
      return;
    }
  }
  Color base = placeholderBaseColor();
  // The tint goes in before the flash, so at flashAmount 1 the tint no longer shows in the
  // placeholder's colour, only in its alpha.
  Color tinted{base.r * color.r, base.g * color.g, base.b * color.b, base.a * color.a};
  painter.fillShape(shape, screen, flashed(tinted, flashColor, flashAmount));
}

}  // namespace ek
