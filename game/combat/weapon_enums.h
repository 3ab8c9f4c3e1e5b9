#pragma once
// How heavy a ranged weapon feels (it picks the camera shake when it fires) and whether its
// ammunition runs out.

#include "engine/data/enum_names.h"

namespace CombatSystem2D {

/// Light fires with no shake, Midle a smooth one, Heavy a medium one, VeryHeavy a heavy one.
enum class WeaponWeight { Light = 1, Midle = 2, Heavy = 3, VeryHeavy = 4 };

enum class AmountAmmoType { Infinite = 0, HasLimit = 1 };

}  // namespace CombatSystem2D

EK_ENUM_NAMES(CombatSystem2D::WeaponWeight, {"Light", CombatSystem2D::WeaponWeight::Light},
              {"Midle", CombatSystem2D::WeaponWeight::Midle}, {"Heavy", CombatSystem2D::WeaponWeight::Heavy},
              {"VeryHeavy", CombatSystem2D::WeaponWeight::VeryHeavy})
EK_ENUM_NAMES(CombatSystem2D::AmountAmmoType, {"Infinite", CombatSystem2D::AmountAmmoType::Infinite},
              {"HasLimit", CombatSystem2D::AmountAmmoType::HasLimit})
