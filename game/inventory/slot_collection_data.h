#pragma once
// An ordered list of slots, bounded (maxSlots) or growing (maxSlots = -1).

#include <cstdint>

#include "engine/serialization/serial_list.h"
#include "game/inventory/slot_data.h"

namespace InventorySystem {

struct SlotCollectionData {
  ItemType slotCollectionType = ItemType::All;
  std::int32_t maxSlots = -1;
  ek::SerialList<SlotData> _slots;

  SlotCollectionData() = default;
  /// A bounded collection starts with maxSlots empty slots of its kind, added one by one.
  SlotCollectionData(ItemType type, std::int32_t max) : slotCollectionType(type), maxSlots(max) {
    for (std::int32_t i = 0; i < maxSlots; ++i) _slots.add(SlotData(type));
  }
  SlotCollectionData(ItemType type, std::int32_t max, ek::SerialList<SlotData> slots)
      : slotCollectionType(type), maxSlots(max), _slots(std::move(slots)) {}

  bool operator==(const SlotCollectionData&) const = default;
};

}  // namespace InventorySystem
