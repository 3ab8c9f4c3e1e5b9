#pragma once
/// On-screen touch controls: a direction pad and named buttons, laid out as UI elements on a
/// canvas and driven by touches or the mouse. They feed the Input subsystem through
/// TouchControlsSource under the same names as the keyboard and game pad: a pad drives the
/// axes "<axis>.x" and "<axis>.y" (Input::getAxis2D("DPad")), a button holds its named
/// button while a pointer that went down on it stays down.

#include <cstdint>
#include <optional>
#include <string>

#include "engine/input/input.h"
#include "engine/ui/ui_element.h"

namespace ek {

class TouchDPad : public UiElement {
  EK_COMPONENT(TouchDPad)
 public:
  /// The axis pair it drives.
  std::string axis = "DPad";
  /// Share of the pad's half size, from the centre, inside which it reads 0.
  float deadZone = 0.2f;
  Color color{1, 1, 1, 0.35f};

  void declareFields(Fields& f) override {
    UiElement::declareFields(f);
    f("axis", axis)("deadZone", deadZone)("color", color);
  }
  void onDisable() override { release(); }
  void drawUi(Painter& painter, float alpha) const override;

  /// The direction now, each component in [-1, 1]; zero when no pointer holds it.
  Vec2 value() const { return value_; }
  // Driven by the UI system.
  void press(std::int64_t pointer, Vec2 at);
  void move(std::int64_t pointer, Vec2 at);
  void releasePointer(std::int64_t pointer);
  void release();

 private:
  std::optional<std::int64_t> pointer_;
  Vec2 value_;
};

class TouchButton : public UiElement {
  EK_COMPONENT(TouchButton)
 public:
  /// The button it holds, e.g. "Jump".
  std::string button;
  /// Drawn on it; empty for none.
  std::string label;
  Color color{1, 1, 1, 0.35f};

  void declareFields(Fields& f) override {
    UiElement::declareFields(f);
    f("button", button)("label", label)("color", color);
  }
  void onDisable() override { release(); }
  void drawUi(Painter& painter, float alpha) const override;

  bool held() const { return pointer_.has_value(); }
  void press(std::int64_t pointer) { pointer_ = pointer; }
  void releasePointer(std::int64_t pointer) {
    if (pointer_ == pointer) pointer_.reset();
  }
  void release() { pointer_.reset(); }

 private:
  std::optional<std::int64_t> pointer_;
};

/// Reports the live touch controls of the current world to Input.
class TouchControlsSource : public InputSource {
 public:
  /// Pushes every enabled pad's axes and holds the buttons of held touch buttons.
  void poll(std::uint64_t frame, InputFrame& out) override;
};

}  // namespace ek
