#pragma once
// The overlay's pad and buttons as the hero reads them. The engine's touch controls feed the
// input subsystem under their own names ("DPad" as a pair of axes, "Jump", "Dash", "Attack"),
// so this reads those names back from there.

#include "engine/core/component.h"
#include "game/player/input/touch_controls.h"

class TouchOverlayControls : public ek::Component, public TouchControls {
  EK_COMPONENT(TouchOverlayControls)
 public:
  ek::Vec2 padDirection(std::string_view pad) const override;
  bool buttonHeld(std::string_view button) const override;
  bool buttonDown(std::string_view button) const override;
};
