#pragma once
// The kinds of items; All marks slots and collections that take any kind.

#include <cstdint>

#include "engine/data/enum_names.h"

namespace InventorySystem {

enum class ItemType : std::int32_t { All = 0, Potion = 1, Spell = 2, Rig = 3, Food = 4, MeleeWeapon = 5, Shield = 6, Weapons = 7 };

EK_ENUM_NAMES(ItemType, {"All", ItemType::All}, {"Potion", ItemType::Potion}, {"Spell", ItemType::Spell},
              {"Rig", ItemType::Rig}, {"Food", ItemType::Food}, {"MeleeWeapon", ItemType::MeleeWeapon},
              {"Shield", ItemType::Shield}, {"Weapons", ItemType::Weapons})

}  // namespace InventorySystem
