#pragma once
// How a LayerChecker probes: a ray, an overlap circle or box, a ray whose hit is kept, or a
// ray aimed automatically at the nearest thing of its layers.

#include "engine/data/enum_names.h"

enum class LayerCheckerType { Ray = 0, Circle = 1, Square = 2, StaticRayCast = 3, AutomaticRayCast = 4 };

EK_ENUM_NAMES(LayerCheckerType, {"Ray", LayerCheckerType::Ray}, {"Circle", LayerCheckerType::Circle},
              {"Square", LayerCheckerType::Square}, {"StaticRayCast", LayerCheckerType::StaticRayCast},
              {"AutomaticRayCast", LayerCheckerType::AutomaticRayCast})

/// The gate an AutomaticRayCast sensor tests before it casts its ray.
enum class AutomaticRayShape { None = 0, Circle = 1, Square = 2 };

EK_ENUM_NAMES(AutomaticRayShape, {"None", AutomaticRayShape::None}, {"Circle", AutomaticRayShape::Circle},
              {"Square", AutomaticRayShape::Square})
