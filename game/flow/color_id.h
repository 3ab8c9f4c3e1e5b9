#pragma once
/// The colours room doors and room portals are marked with.

#include "engine/data/enum_names.h"

enum class ColorId { Blue = 0, Yellow = 1, Orange = 2, Red = 3, Brown = 4, Purple = 5, Cyan = 6 };

EK_ENUM_NAMES(ColorId, {"Blue", ColorId::Blue}, {"Yellow", ColorId::Yellow}, {"Orange", ColorId::Orange},
              {"Red", ColorId::Red}, {"Brown", ColorId::Brown}, {"Purple", ColorId::Purple},
              {"Cyan", ColorId::Cyan})
