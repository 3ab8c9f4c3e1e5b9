#pragma once
// The three save slots; a slot's folder is named after its enumeration name.

#include <cstdint>

#include "engine/data/enum_names.h"

enum class SlotId : std::int32_t { Slot0 = 0, Slot1 = 1, Slot2 = 2 };

EK_ENUM_NAMES(SlotId, {"Slot0", SlotId::Slot0}, {"Slot1", SlotId::Slot1}, {"Slot2", SlotId::Slot2})

inline constexpr SlotId kAllSlots[] = {SlotId::Slot0, SlotId::Slot1, SlotId::Slot2};
