/*
 * Scrolls a list by moving its local y between topY_, the height read in awake, and topY_ plus the
 * part of the list that does not fit the window. The scroll messages and the focus both go through
 * Scroll, which clamps after the move. Each lateUpdate with a list and a window first follows the
 * focus and then shows or hides rows by where they ended up.
 */
#include "game/ui/focus_scroller.h"

#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/ui/canvas.h"
#include "engine/ui/ui_system.h"

void FocusScroller::awake() {
  if (ek::UiElement* list = content.get()) topY_ = list->transform().localPosition().y;
}

bool FocusScroller::onMessage(std::string_view name, const ek::MessageArg& /*arg*/) {
  if (name == "ScrollUp") Scroll(-step);
  else if (name == "ScrollDown") Scroll(step);
  else return false;
  return true;
}

void FocusScroller::ScrollToTop() {
  if (ek::UiElement* list = content.get()) {
    ek::Vec3 p = list->transform().localPosition();
    list->transform().setLocalPosition({p.x, topY_, p.z});
  }
}

void FocusScroller::Scroll(float pixels) {
  ek::UiElement* list = content.get();
  if (!list) return;
  ek::Vec3 p = list->transform().localPosition();
  list->transform().setLocalPosition({p.x, p.y + pixels, p.z});
  clamp(*list);
}

// A list 500 high in a window 300 high may travel 200 from topY_. A list shorter than the window
// gets 0, which pins it at topY_ and keeps the upper bound of std::clamp from falling below the
// lower.
void FocusScroller::clamp(ek::UiElement& list) {
  auto* window = gameObject().getComponent<ek::UiElement>();
  float room = window ? window->size.y : 0;
  float travel = std::max(0.0f, list.size.y - room);
  ek::Vec3 p = list.transform().localPosition();
  list.transform().setLocalPosition({p.x, std::clamp(p.y, topY_, topY_ + travel), p.z});
}

void FocusScroller::keepFocusInView(ek::UiElement& list, const ek::ScreenRect& window) {
  ek::UiSystem* ui = ek::UiSystem::current();
  ek::Button* focused = ui ? ui->focused() : nullptr;
  ek::UiElement* graphic = focused ? focused->graphic() : nullptr;
  if (!graphic) return;
  bool inside = false;
  // Climbs from the focused graphic towards the root; focus outside this list must not move it.
  for (ek::Transform* t = &graphic->transform(); t && !inside; t = t->parent()) inside = t == &list.transform();
  if (!inside) return;
  // With the window's top at 100 and the graphic's at 80, Scroll gets -20: the lower local y
  // brings the list down the screen.
  ek::ScreenRect r = graphic->screenRect();
  // Screen y runs down, local y up.
  if (r.y < window.y) Scroll(r.y - window.y);
  else if (r.y + r.h > window.y + window.h) Scroll(r.y + r.h - (window.y + window.h));
}

void FocusScroller::lateUpdate() {
  ek::UiElement* list = content.get();
  auto* windowElement = gameObject().getComponent<ek::UiElement>();
  if (!list || !windowElement) return;
  ek::ScreenRect window = windowElement->screenRect();
  keepFocusInView(*list, window);
  constexpr float kTolerance = 0.5f;
  for (ek::Transform* child : list->transform().children()) {
    auto* row = child->gameObject().getComponent<ek::UiElement>();
    auto* group = child->gameObject().getComponent<ek::CanvasGroup>();
    if (!row || !group) continue;
    ek::ScreenRect r = row->screenRect();
    bool shown = r.y >= window.y - kTolerance && r.y + r.h <= window.y + window.h + kTolerance;
    group->alpha = shown ? 1 : 0;
    group->blocksRaycasts = shown;
  }
}
