#pragma once
// One inventory slot: an item id and a count, optionally restricted to one kind of item.

#include <cstdint>
#include <optional>
#include <string>

#include "game/inventory/item_id.h"
#include "game/inventory/item_type.h"

namespace InventorySystem {

struct SlotData {
  ItemType slotType = ItemType::All;
  ItemId itemId = ItemId::Empty;
  std::int32_t itemsNumber = 0;
  /// Diagnostic text that item replacements append to; saved, never read. No text yet is
  /// saved as null.
  std::optional<std::string> log;

  SlotData() = default;
  /// An empty slot of that kind.
  explicit SlotData(ItemType type) : slotType(type) {}
  /// That item, count 1.
  SlotData(ItemId item, ItemType type) : slotType(type), itemId(item), itemsNumber(1) {}
  explicit SlotData(ItemId item) : SlotData(item, ItemType::All) {}

  bool operator==(const SlotData&) const = default;
};

}  // namespace InventorySystem
