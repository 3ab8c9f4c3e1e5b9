#pragma once
/// Small helpers of the room doors and portals.

#include "engine/core/math.h"
#include "game/flow/color_id.h"

class Utils {
 public:
  /// The colour a ColorId stands for, fully opaque; white for a value outside the list.
  static ek::Color GetColorFromColorId(ColorId colorId);
};
