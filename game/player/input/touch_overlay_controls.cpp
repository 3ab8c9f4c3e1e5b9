/*
 * Answers each query from whatever engine input is current at the moment of the call, and keeps no
 * state. Without one, buttons read as up and the pad gives a default vector.
 */
#include "game/player/input/touch_overlay_controls.h"

#include "engine/input/input.h"

ek::Vec2 TouchOverlayControls::padDirection(std::string_view pad) const {
  const ek::Input* input = ek::Input::current();
  return input ? input->getAxis2D(pad) : ek::Vec2{};
}

bool TouchOverlayControls::buttonHeld(std::string_view button) const {
  const ek::Input* input = ek::Input::current();
  return input && input->getButton(button);
}

bool TouchOverlayControls::buttonDown(std::string_view button) const {
  const ek::Input* input = ek::Input::current();
  return input && input->getButtonDown(button);
}
