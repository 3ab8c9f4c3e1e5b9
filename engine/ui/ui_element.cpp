/*
 * Places an element on screen from its ancestors and gathers the effect of the canvas groups above
 * it. Nothing is cached: each call climbs the hierarchy again, so a moved parent or changed group
 * shows at once.
 */
#include "engine/ui/ui_element.h"

#include "engine/core/game_object.h"
#include "engine/render/display_settings.h"
#include "engine/ui/canvas.h"

namespace ek {

ScreenRect UiElement::screenRect() const {
  // The parent's rectangle: the nearest element above, or the whole screen.
  ScreenRect parent;
  const Transform* up = transform().parent();
  const UiElement* parentElement = nullptr;
  // Objects without an element are passed over, their own offset and scale unused. An element on
  // the canvas object itself still serves as parent, because it is looked for before the canvas
  // ends the climb.
  for (; up && !parentElement; up = up->parent()) {
    parentElement = up->gameObject().getComponent<UiElement>();
    if (!parentElement && up->gameObject().getComponent<Canvas>()) break;
  }
  if (parentElement) {
    parent = parentElement->screenRect();
  } else {
    const DisplaySettings& d = DisplaySettings::current();
    parent = {0, 0, static_cast<float>(d.width), static_cast<float>(d.height)};
  }

  Vec3 offset = transform().localPosition();
  Vec3 scale = transform().localScale();
  if (stretch) {
    // Anchor and pivot play no part here. A size of (-20, -20) in an 800 by 600 parent gives 780
    // by 580, centred.
    float w = (parent.w + size.x) * scale.x, h = (parent.h + size.y) * scale.y;
    Vec2 c = parent.center() + Vec2{offset.x, -offset.y};
    return {c.x - w / 2, c.y - h / 2, w, h};
  }
  float w = size.x * scale.x, h = size.y * scale.y;
  float ax = parent.x + anchor.x * parent.w + offset.x;
  float ay = parent.y + (1 - anchor.y) * parent.h - offset.y;
  // The pivot is measured from the bottom, the rectangle from the top, hence 1 - pivot.y. A 100 by
  // 30 element with anchor and pivot (1, 1) and offset (-10, -10) in an 800 by 600 parent lands at
  // x 690, y 10.
  return {ax - pivot.x * w, ay - (1 - pivot.y) * h, w, h};
}

Canvas* UiElement::canvas() const { return gameObject().getComponentInParent<Canvas>(); }

float UiElement::groupAlpha() const {
  float alpha = 1;
  for (const Transform* t = &transform(); t; t = t->parent())
    for (CanvasGroup* g : t->gameObject().getComponents<CanvasGroup>())
      if (g->enabled()) alpha *= clamp(g->alpha, 0, 1);
  return alpha;
}

bool UiElement::acceptsPointers() const {
  // The element's own object is included, and disabled groups have no say.
  for (const Transform* t = &transform(); t; t = t->parent())
    for (CanvasGroup* g : t->gameObject().getComponents<CanvasGroup>())
      if (g->enabled() && (!g->interactable || !g->blocksRaycasts)) return false;
  return raycastTarget;
}

}  // namespace ek
