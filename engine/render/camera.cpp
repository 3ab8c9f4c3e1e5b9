/*
 * Chooses the main camera and converts between world units, with y up, and logical pixels, with y
 * down. Point conversions share snappedCentre and pixelsPerUnit, so they undo each other up to
 * rounding, while viewRect works from the exact, unsnapped position.
 */
#include "engine/render/camera.h"

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/render/display_settings.h"

namespace ek {

Camera* Camera::main() {
  if (!World::hasCurrent()) return nullptr;
  Camera* first = nullptr;
  // A tagged camera ends the search at once; an untagged one is only remembered, because a tagged
  // one may still follow.
  for (Camera* c : World::current().findObjectsOfType<Camera>()) {
    if (!c->enabled()) continue;
    if (c->gameObject().compareTag("MainCamera")) return c;
    if (!first) first = c;
  }
  return first;
}

Rect Camera::viewRect(float aspect) const {
  Vec2 centre = transform().position().xy();
  Vec2 half{orthographicSize * aspect, orthographicSize};
  return {centre - half, centre + half};
}

Rect Camera::viewRect() const { return viewRect(DisplaySettings::current().aspect()); }

float Camera::pixelsPerUnit() const {
  // The floor keeps a zero or negative size from dividing by zero or flipping the picture.
  float size = orthographicSize > 1e-6f ? orthographicSize : 1e-6f;
  return static_cast<float>(DisplaySettings::current().height) / (2 * size);
}

Vec2 Camera::snappedCentre() const {
  const DisplaySettings& d = DisplaySettings::current();
  Vec2 centre = transform().position().xy();
  return {d.snapToPixel(centre.x), d.snapToPixel(centre.y)};
}

Vec2 Camera::worldToScreen(Vec2 world) const {
  const DisplaySettings& d = DisplaySettings::current();
  Vec2 centre = snappedCentre();
  float ppu = pixelsPerUnit();
  // With size 5 on a 640 by 360 screen a unit is 36 pixels, so a point one unit right of and above
  // the centre lands at (356, 144).
  return {(world.x - centre.x) * ppu + static_cast<float>(d.width) / 2, static_cast<float>(d.height) / 2 - (world.y - centre.y) * ppu};
}

Vec2 Camera::screenToWorld(Vec2 screen) const {
  const DisplaySettings& d = DisplaySettings::current();
  Vec2 centre = snappedCentre();
  float ppu = pixelsPerUnit();
  return {centre.x + (screen.x - static_cast<float>(d.width) / 2) / ppu, centre.y + (static_cast<float>(d.height) / 2 - screen.y) / ppu};
}

}  // namespace ek
