/*
 * Turns either input source into the same ControlsReading, so that code using the reading need not
 * know where it came from. Each function samples its source once per call and keeps nothing
 * between calls.
 */
#include "game/player/input/controls_reading.h"

#include "engine/input/input.h"
#include "game/player/input/touch_controls.h"

ControlsReading readEngineControls(const ek::Input* input) {
  if (!input) return {};
  ControlsReading r;
  r.direction = {input->getAxis("Horizontal"), input->getAxis("Vertical")};
  r.jumpPressed = input->getButtonDown("Jump");
  r.jumpHeld = input->getButton("Jump");
  r.dashPressed = input->getButtonDown("Dash");
  r.attackPressed = input->getButtonDown("Attack");
  return r;
}

ControlsReading readTouchControls(const TouchControls* overlay) {
  if (!overlay) return {};
  ControlsReading r;
  ek::Vec2 pad = overlay->padDirection("DPad");
  // Each component is limited on its own and the pair is not normalised, so (1.3, 1) becomes (1,
  // 1).
  r.direction = {ek::clamp(pad.x, -1, 1), ek::clamp(pad.y, -1, 1)};
  r.jumpPressed = overlay->buttonDown("Jump");
  r.jumpHeld = overlay->buttonHeld("Jump");
  r.dashPressed = overlay->buttonHeld("Dash");
  r.attackPressed = overlay->buttonDown("Attack");
  return r;
}
