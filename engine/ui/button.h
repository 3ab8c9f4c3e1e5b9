#pragma once
/// A clickable button: clicked by the mouse or a touch that goes down and up on it, or by
/// "Submit" while it has the keyboard / game-pad focus. It sits on an object with a UI
/// element (usually an Image), which gives its rectangle and is tinted by the button's state.
/// A click calls the listeners added in code, then sends each data-given message to its
/// target object (GameObject::sendMessage).

#include <functional>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/ui/ui_element.h"

namespace ek {

/// A message a click sends: {"target": "/Screen", "message": "OnContinueClick", "arg": …}.
struct ButtonMessage {
  Handle<GameObject> target;
  std::string message;
  nlohmann::json arg;
  void declareFields(Fields& f) { f("target", target)("message", message)("arg", arg); }
};

class Button : public Component {
  EK_COMPONENT(Button)
 public:
  bool interactable = true;
  Color normalColor = Color::white();
  Color highlightedColor{1, 0.95f, 0.75f, 1};
  Color pressedColor{0.75f, 0.75f, 0.75f, 1};
  Color disabledColor{0.6f, 0.6f, 0.6f, 0.5f};
  std::vector<ButtonMessage> onClick;

  void declareFields(Fields& f) override {
    f("interactable", interactable)("normalColor", normalColor)("highlightedColor", highlightedColor)(
        "pressedColor", pressedColor)("disabledColor", disabledColor)("onClick", onClick);
  }

  /// Adds code to run on every click; kept for the button's life.
  void addListener(std::function<void()> listener) { listeners_.push_back(std::move(listener)); }
  void removeAllListeners() { listeners_.clear(); }
  /// Runs the click now (listeners, then messages), as a pointer or "Submit" would.
  void click();

  /// The element giving the rectangle: the first UI element on this object, or null.
  UiElement* graphic() const;
  /// Clickable now: interactable, active and enabled, and not under a closed canvas group.
  bool isClickable() const;
  /// The tint for the graphic in the current state.
  Color stateColor() const;
  bool isPressed() const { return pressed_; }
  bool isFocused() const { return focused_; }

 private:
  friend class UiSystem;
  std::vector<std::function<void()>> listeners_;
  bool pressed_ = false;
  bool focused_ = false;
};

}  // namespace ek
