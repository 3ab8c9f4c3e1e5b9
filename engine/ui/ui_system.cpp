/*
 * Routes pointers to UI elements, runs clicks, moves the button focus and draws the canvases.
 * Drawing and hit testing walk the same element lists in opposite directions, so what is drawn
 * last is hit first. Pointer events change the pressed state at once, but a click found on release
 * waits in pendingClicks_ until beginFrame, which runs the clicks before navigation.
 */
#include "engine/ui/ui_system.h"

#include <algorithm>
#include <cmath>

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/input/input.h"
#include "engine/render/painter.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/touch_controls.h"

namespace ek {

namespace {
constexpr float kNavigationThreshold = 0.5f;
constexpr Color kFocusOutline{1, 0.85f, 0.2f, 1};
constexpr float kFocusOutlinePixels = 2;

// Lists a parent before its children, so children draw over it and are hit before it. An inactive
// object hides its whole subtree.
void collect(Transform& t, Canvas& owner, std::vector<UiElement*>& out) {
  GameObject& o = t.gameObject();
  if (!o.activeInHierarchy()) return;
  if (Canvas* c = o.getComponent<Canvas>(); c && c != &owner) return;  // a nested canvas draws itself
  for (UiElement* e : o.getComponents<UiElement>()) out.push_back(e);
  for (Transform* child : t.children()) collect(*child, owner, out);
}
}  // namespace

UiSystem* UiSystem::current() { return World::hasCurrent() ? World::current().system<UiSystem>() : nullptr; }

std::vector<Canvas*> UiSystem::canvasesFrontToBack(World& world) {
  std::vector<Canvas*> canvases;
  for (Canvas* c : world.findObjectsOfType<Canvas>())
    if (c->enabled()) canvases.push_back(c);
  // Back to front by layer and order, engine order among equals; then reversed.
  std::stable_sort(canvases.begin(), canvases.end(), [](Canvas* a, Canvas* b) {
    if (a->layerIndex() != b->layerIndex()) return a->layerIndex() < b->layerIndex();
    return a->sortingOrder < b->sortingOrder;
  });
  std::reverse(canvases.begin(), canvases.end());
  return canvases;
}

std::vector<UiElement*> UiSystem::elementsOf(Canvas& canvas) {
  std::vector<UiElement*> out;
  collect(canvas.transform(), canvas, out);
  return out;
}

// The first match takes the pointer even if it does nothing with it, so a plain image with
// raycastTarget set shields the buttons behind it.
UiElement* UiSystem::hit(World& world, Vec2 at) const {
  for (Canvas* canvas : canvasesFrontToBack(world)) {
    std::vector<UiElement*> elements = elementsOf(*canvas);
    for (auto it = elements.rbegin(); it != elements.rend(); ++it) {
      UiElement* e = *it;
      if (!e->enabled() || !e->acceptsPointers() || !e->screenRect().contains(at)) continue;
      return e;
    }
  }
  return nullptr;
}

void UiSystem::handlePointer(const PointerEvent& event) {
  if (!World::hasCurrent()) return;
  World& world = World::current();
  switch (event.phase) {
    case PointerEvent::Phase::Down: {
      UiElement* e = hit(world, event.position);
      if (!e) return;
      // The button is looked for only on the object that was hit, not on its parents, so a child
      // element that takes pointers keeps the press from a button above it.
      GameObject& o = e->gameObject();
      if (auto* pad = dynamic_cast<TouchDPad*>(e)) pad->press(event.pointer, event.position);
      else if (auto* button = dynamic_cast<TouchButton*>(e)) button->press(event.pointer);
      else if (Button* b = o.getComponent<Button>(); b && b->isClickable()) {
        b->pressed_ = true;
        // Remembered per pointer, so that another finger's release does not end this press.
        pressedButtons_[event.pointer] = b;
      }
      return;
    }
    case PointerEvent::Phase::Move:
      for (TouchDPad* pad : world.findObjectsOfType<TouchDPad>()) pad->move(event.pointer, event.position);
      return;
    case PointerEvent::Phase::Up: {
      // Releases go to every control, wherever the pointer is now, so a finger that slid off a
      // control still lets go of it.
      for (TouchDPad* pad : world.findObjectsOfType<TouchDPad>()) pad->releasePointer(event.pointer);
      for (TouchButton* b : world.findObjectsOfType<TouchButton>()) b->releasePointer(event.pointer);
      auto it = pressedButtons_.find(event.pointer);
      if (it == pressedButtons_.end()) return;
      // Copied before the erase, which invalidates the iterator. The handle yields null if the
      // button is gone by now.
      Handle<Button> pressed = it->second;
      pressedButtons_.erase(it);
      Button* b = pressed.get();
      if (!b) return;
      // Cleared before the hit test, so a release elsewhere ends the pressed look without a click.
      b->pressed_ = false;
      UiElement* g = b->graphic();
      // Released over the same button: a click (the frontmost thing there must be it).
      if (g && hit(world, event.position) == g && b->isClickable()) pendingClicks_.push_back(pressed);
      return;
    }
  }
}

void UiSystem::beginFrame(World& world) {
  // The queue is emptied before any click runs, so clicks queued meanwhile wait for the next
  // frame. Each button is tested again below, because an earlier click may have disabled or
  // destroyed it.
  auto clicks = std::move(pendingClicks_);
  pendingClicks_.clear();
  for (Handle<Button>& h : clicks)
    if (Button* b = h.get(); b && b->isClickable()) b->click();
  navigate(world);
}

void UiSystem::setFocus(Button* button) {
  // The old button is cleared first, so focusing the same one again leaves it focused; null just
  // removes the focus.
  if (Button* old = focused_.get()) old->focused_ = false;
  focused_ = button;
  if (button) button->focused_ = true;
}

// Takes the buttons of the frontmost navigable canvas that has a clickable one, so an open dialog
// keeps the focus from the canvases behind it. Comparing with graphic() lists a button once even
// when its object has several elements.
std::vector<Button*> UiSystem::focusCandidates(World& world) const {
  for (Canvas* canvas : canvasesFrontToBack(world)) {
    if (!canvas->navigable) continue;
    std::vector<Button*> buttons;
    for (UiElement* e : elementsOf(*canvas))
      if (Button* b = e->gameObject().getComponent<Button>(); b && b->graphic() == e && b->isClickable()) buttons.push_back(b);
    if (!buttons.empty()) return buttons;
  }
  return {};
}

void UiSystem::navigate(World& world) {
  Input* input = world.system<Input>();
  if (!input) return;
  Vec2 axes{input->getAxis(kHorizontal), input->getAxis(kVertical)};
  // A step is an axis pushed past the threshold from below it (held input does not repeat).
  Vec2 step;
  // An axis going from 0.3 to 0.7 gives one step; at 0.8 in the next frame it gives none until it
  // has dropped below 0.5.
  if (std::fabs(axes.x) >= kNavigationThreshold && std::fabs(lastNavigation_.x) < kNavigationThreshold) step.x = sign(axes.x);
  if (std::fabs(axes.y) >= kNavigationThreshold && std::fabs(lastNavigation_.y) < kNavigationThreshold) step.y = sign(axes.y);
  // Stored before the early returns, or a held axis would count as a new push in every frame.
  lastNavigation_ = axes;
  bool submit = input->getButtonDown(kSubmit);
  if (step == Vec2{} && !submit) return;

  std::vector<Button*> candidates = focusCandidates(world);
  Button* current = focused_.get();
  // A focused button that can no longer be clicked, or that lies behind a canvas that now takes
  // the focus, is dropped here and the first candidate gets the focus instead.
  if (current && std::find(candidates.begin(), candidates.end(), current) == candidates.end()) current = nullptr;
  if (!current) {
    setFocus(candidates.empty() ? nullptr : candidates.front());
    return;  // the first input only shows where the focus is
  }
  if (submit) {
    current->click();
    return;
  }
  // The nearest button in the pushed direction, preferring ones in line with it.
  Vec2 from = current->graphic()->screenRect().center();
  Vec2 dir{step.x, -step.y};  // screen y runs down
  Button* best = nullptr;
  float bestScore = 0;
  for (Button* b : candidates) {
    if (b == current) continue;
    Vec2 d = b->graphic()->screenRect().center() - from;
    float along = Vec2::dot(d, dir.normalized());
    // Skips buttons that are behind or level with the current one.
    if (along <= 0.5f) continue;
    float across = std::fabs(d.x * dir.normalized().y - d.y * dir.normalized().x);
    // Sideways distance counts double. Pushing right, a button 100 pixels right scores 100, while
    // one 60 right and 40 down scores 140 and loses, though it is nearer.
    float score = along + 2 * across;
    if (!best || score < bestScore) best = b, bestScore = score;
  }
  // With nothing in that direction the focus stays where it is.
  if (best) setFocus(best);
}

void UiSystem::drawScreen(World& world, Painter& painter) {
  std::vector<Canvas*> canvases = canvasesFrontToBack(world);
  // Walks the front-to-back list in reverse, so the front canvas is painted last.
  for (auto it = canvases.rbegin(); it != canvases.rend(); ++it) {
    for (UiElement* e : elementsOf(**it)) {
      if (!e->enabled()) continue;
      float alpha = e->groupAlpha();
      if (alpha <= 0) continue;
      e->drawUi(painter, alpha);
      // Drawn straight after the button's graphic, so elements later in the order can cover the
      // outline.
      if (Button* b = e->gameObject().getComponent<Button>(); b && b->isFocused() && b->graphic() == e) {
        ScreenRect r = e->screenRect();
        Color c = kFocusOutline;
        c.a *= alpha;
        // Grown by 2 pixels on each side: a 100 by 30 button gets a 104 by 34 outline.
        painter.outlineRect(r.x - kFocusOutlinePixels, r.y - kFocusOutlinePixels, r.w + 2 * kFocusOutlinePixels,
                            r.h + 2 * kFocusOutlinePixels, kFocusOutlinePixels, c);
      }
    }
  }
}

}  // namespace ek
