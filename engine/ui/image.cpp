/*
 * Draws one quad, textured or plain, tinted by the button on the same object and cut down to the
 * filled share.
 */
#include "engine/ui/image.h"

#include "engine/core/game_object.h"
#include "engine/render/painter.h"
#include "engine/ui/button.h"

namespace ek {

namespace {
Color times(Color a, Color b) { return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a}; }
}  // namespace

void Image::drawUi(Painter& painter, float alpha) const {
  Color c = color;
  if (const Button* b = gameObject().getComponent<Button>()) c = times(c, b->stateColor());
  c.a *= alpha;
  float fill = clamp(fillAmount, 0, 1);
  if (c.a <= 0 || fill <= 0) return;

  ScreenRect r = screenRect();
  UvRect uv;
  SpriteRef ref = SpriteRef::parse(sprite);
  // Without a sprite, or when the painter returns no texture, the rectangle is filled with the
  // plain colour.
  const Texture* texture = ref.empty() ? nullptr : painter.texture(ref.path);
  if (texture) uv = texture->uvOf(ref, cellSize);
  // Cut the rectangle (and the picture part with it) down to the filled share.
  if (fillMethod == FillMethod::Horizontal) {
    // Rectangle and picture are cut by the same share, so the picture is cropped, not squeezed. A
    // 200-pixel bar at fill 0.25 loses 150 pixels: Start keeps the left 50, End the right 50.
    float cut = r.w * (1 - fill), du = (uv.u1 - uv.u0) * (1 - fill);
    if (fillOrigin == FillOrigin::Start) { r.w -= cut; uv.u1 -= du; }
    else { r.x += cut; r.w -= cut; uv.u0 += du; }
  } else {
    float cut = r.h * (1 - fill), dv = (uv.v1 - uv.v0) * (1 - fill);
    if (fillOrigin == FillOrigin::Start) { r.y += cut; r.h -= cut; uv.v0 += dv; }
    else { r.h -= cut; uv.v1 -= dv; }
  }
  Vec2 quad[4] = {{r.x, r.y + r.h}, {r.x + r.w, r.y + r.h}, {r.x + r.w, r.y}, {r.x, r.y}};
  if (texture) painter.texturedQuad(*texture, uv, quad, c);
  else painter.fillQuad(quad, c);
}

}  // namespace ek
