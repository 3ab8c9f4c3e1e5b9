#pragma once
// How heavy a ranged weapon feels (it picks the camera shake when it fires) and whether its
// ammunition runs out.

#include "engine/data/enum_names.h"

namespace CombatSystem2D {

/// Light fires with no shake, Midle a smooth one, Heavy a medium one, VeryHeavy a heavy one.
enum class WeaponWeight { Light = 1, Midle = 2, Heavy = 3, VeryHeavy = 4 };

enum class AmountAmmoType { Infinite = 0, HasLimit = 1 };

// In the enums' namespace, so that the data loader finds the names.
EK_ENUM_NAMES(WeaponWeight, {"Light", WeaponWeight::Light}, {"Midle", WeaponWeight::Midle},
              {"Heavy", WeaponWeight::Heavy}, {"VeryHeavy", WeaponWeight::VeryHeavy})
EK_ENUM_NAMES(AmountAmmoType, {"Infinite", AmountAmmoType::Infinite}, {"HasLimit", AmountAmmoType::HasLimit})

}  // namespace CombatSystem2D
