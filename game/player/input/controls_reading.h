#pragma once
// One frame of the hero's controls, read by the platform's rule: the engine's named axes and
// buttons on PC, the touch overlay on Android. The only difference between the two besides the
// source is the dash button: held on the touch overlay (holding it rolls again and again), went
// down this frame on PC (one roll per press).

#include "engine/core/math.h"

namespace ek {
class Input;
}
class TouchControls;

struct ControlsReading {
  ek::Vec2 direction;
  bool jumpPressed = false;
  bool jumpHeld = false;
  bool dashPressed = false;
  bool attackPressed = false;
};

/// "Horizontal", "Vertical", "Jump", "Dash", "Attack" from the engine's input; all released
/// when there is no input subsystem.
ControlsReading readEngineControls(const ek::Input* input);
/// "DPad", "Jump", "Dash" (held), "Attack" from the overlay; all released without one.
ControlsReading readTouchControls(const TouchControls* overlay);
