/*
 * Ties each playable character's name to a fixed number, starting at 1 rather than 0.
 */
#pragma once
// The playable characters.

#include <cstdint>

#include "engine/data/enum_names.h"

namespace InventorySystem {

enum class CharacterId : std::int32_t { Knight = 1, Lilith = 2 };

EK_ENUM_NAMES(CharacterId, {"Knight", CharacterId::Knight}, {"Lilith", CharacterId::Lilith})

}  // namespace InventorySystem
