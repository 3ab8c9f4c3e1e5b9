#pragma once
// What the hero needs from an on-screen touch overlay: a direction pad and buttons asked for
// by name. The overlay template puts one component implementing this on its object tree;
// JoysticksUIController reads it from there, so the hero never depends on how the overlay
// is drawn or driven.

#include <string_view>

#include "engine/core/math.h"

class TouchControls {
 public:
  virtual ~TouchControls() = default;
  /// The pad's two components, each in [-1, 1]; zero for a pad of that name that does not exist.
  virtual ek::Vec2 padDirection(std::string_view pad) const = 0;
  /// Held this frame; false for an unknown button.
  virtual bool buttonHeld(std::string_view button) const = 0;
  /// Went down this frame; false for an unknown button.
  virtual bool buttonDown(std::string_view button) const = 0;
};
