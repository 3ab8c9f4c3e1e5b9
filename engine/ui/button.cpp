/*
 * Runs a button's click and derives the state it shows. Listeners run first and messages second,
 * both from copies taken at the start, while the tint and clickability are worked out afresh on
 * each call.
 */
#include "engine/ui/button.h"

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/data/message_arg.h"

namespace ek {

void Button::click() {
  // Copies: a listener may add listeners or destroy the button.
  auto listeners = listeners_;
  auto messages = onClick;
  Handle<Button> self(this);
  for (auto& listener : listeners) {
    try {
      listener();
    } catch (const std::exception& e) {
      logError("Button ", gameObject().name, ": a click listener failed: ", e.what());
    }
    // Checked after each listener, even one that threw: once the button is destroyed, the
    // remaining listeners and all messages are dropped.
    if (!self || isDestroyed()) return;
  }
  for (const ButtonMessage& m : messages) {
    GameObject* target = m.target.get();
    if (!target || m.message.empty()) continue;
    if (!target->sendMessage(m.message, messageArgFromJson(m.arg)))
      logWarning("Button ", gameObject().name, ": no receiver for \"", m.message, "\" on ", target->name);
  }
}

UiElement* Button::graphic() const { return gameObject().getComponent<UiElement>(); }

bool Button::isClickable() const {
  const UiElement* g = graphic();
  return interactable && isActiveAndEnabled() && g && g->enabled() && g->acceptsPointers();
}

Color Button::stateColor() const {
  // The order is the priority: a disabled button looks disabled even while pressed or focused.
  if (!interactable) return disabledColor;
  if (pressed_) return pressedColor;
  if (focused_) return highlightedColor;
  return normalColor;
}

}  // namespace ek
