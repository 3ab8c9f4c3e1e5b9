/*
 * Pairs each direction with a text name; the values start at 1, so 0 matches none of them.
 */
#pragma once
// The eight directions a trap can shoot off in.

#include "engine/data/enum_names.h"

enum class MoveTrapDirection {
  Right = 1,
  Left = 2,
  Up = 3,
  Down = 4,
  LeftUpDiagonal = 5,
  RightUpDiagonal = 6,
  LeftDownDiagonal = 7,
  RightDownDiagonal = 8
};

// A new direction needs an entry here and a case in unitOf, or launching with it keeps the old
// direction.
EK_ENUM_NAMES(MoveTrapDirection, {"Right", MoveTrapDirection::Right}, {"Left", MoveTrapDirection::Left},
              {"Up", MoveTrapDirection::Up}, {"Down", MoveTrapDirection::Down},
              {"LeftUpDiagonal", MoveTrapDirection::LeftUpDiagonal}, {"RightUpDiagonal", MoveTrapDirection::RightUpDiagonal},
              {"LeftDownDiagonal", MoveTrapDirection::LeftDownDiagonal},
              {"RightDownDiagonal", MoveTrapDirection::RightDownDiagonal})
