/*
 * Turns pointer positions into a pad direction or a held button, and reports both to Input when
 * polled. Each control remembers the one pointer that holds it, so several fingers can work
 * different controls at once.
 */
#include "engine/ui/touch_controls.h"

#include <cmath>

#include "engine/core/world.h"
#include "engine/render/painter.h"

namespace ek {

namespace {
void fillEllipse(Painter& painter, ScreenRect r, Color c) {
  Vec2 quad[4] = {{r.x, r.y + r.h}, {r.x + r.w, r.y + r.h}, {r.x + r.w, r.y}, {r.x, r.y}};
  painter.fillShape(Shape::Circle, quad, c);
}
Color faded(Color c, float alpha, float extra = 1) { return {c.r, c.g, c.b, c.a * alpha * extra}; }
}  // namespace

void TouchDPad::press(std::int64_t pointer, Vec2 at) {
  pointer_ = pointer;
  // The pointer must be stored first, as move() ignores any other; a press away from the centre
  // thus counts at once.
  move(pointer, at);
}

void TouchDPad::move(std::int64_t pointer, Vec2 at) {
  if (pointer_ != pointer) return;
  ScreenRect r = screenRect();
  // The minimum of 1 keeps the divisions below from dividing by zero on a pad without size.
  Vec2 half{std::max(r.w / 2, 1.0f), std::max(r.h / 2, 1.0f)};
  Vec2 d = at - r.center();
  Vec2 v{d.x / half.x, -d.y / half.y};  // screen y runs down, the axis up
  float length = v.length();
  if (length < deadZone) v = {};
  else if (length > 1) v = v / length;
  value_ = v;
}

void TouchDPad::releasePointer(std::int64_t pointer) {
  if (pointer_ == pointer) release();
}

void TouchDPad::release() {
  pointer_.reset();
  value_ = {};
}

void TouchDPad::drawUi(Painter& painter, float alpha) const {
  ScreenRect r = screenRect();
  fillEllipse(painter, r, faded(color, alpha));
  // The knob shows where the pad is pushed.
  Vec2 c = r.center() + Vec2{value_.x * r.w / 4, -value_.y * r.h / 4};
  // At full push the knob's centre moves a quarter of the width; with its radius of a fifth it
  // reaches 0.45, within the pad's 0.5.
  fillEllipse(painter, {c.x - r.w / 5, c.y - r.h / 5, r.w * 0.4f, r.h * 0.4f}, faded(color, alpha, pointer_ ? 2.2f : 1.6f));
}

void TouchButton::drawUi(Painter& painter, float alpha) const {
  ScreenRect r = screenRect();
  fillEllipse(painter, r, faded(color, alpha, held() ? 2.2f : 1));
  if (!label.empty()) {
    int size = static_cast<int>(std::max(8.0f, r.h * 0.3f));
    Vec2 extent = painter.measureText(Painter::kDefaultFont, size, label);
    painter.drawText(Painter::kDefaultFont, size, label, r.x + r.w / 2, r.y + (r.h - extent.y) / 2, TextAlign::Center,
                     {1, 1, 1, alpha * 0.9f});
  }
}

void TouchControlsSource::poll(std::uint64_t, InputFrame& out) {
  if (!World::hasCurrent()) return;
  World& world = World::current();
  for (TouchDPad* pad : world.findObjectsOfType<TouchDPad>()) {
    if (!pad->enabled()) continue;
    // An idle pad still pushes its axes, with value 0.
    out.push(pad->axis + ".x", pad->value().x);
    out.push(pad->axis + ".y", pad->value().y);
  }
  for (TouchButton* b : world.findObjectsOfType<TouchButton>())
    if (b->enabled() && b->held()) out.hold(b->button);
}

}  // namespace ek
