#pragma once
// An ordered list of slots, bounded (maxSlots) or growing (maxSlots = -1).

#include <cstdint>
#include <vector>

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

  /// The slots; a bounded collection holding fewer than maxSlots gets a new list of
  /// maxSlots empty slots first.
  ek::SerialList<SlotData>& slots();
  ek::SerialList<SlotData>& GetSlots() { return slots(); }
  std::size_t GetSlotsNumber() { return slots().size(); }
  /// Spell and Potion: the slots holding a spell or a potion (never empty ones); any other
  /// kind: every slot.
  std::vector<SlotData*> GetSlots(ItemType itemType);
  std::size_t GetSlotsNumber(ItemType itemType) { return GetSlots(itemType).size(); }
  /// One more piece of an item already held (if stackable); otherwise a growing collection
  /// appends a slot for it and a bounded one does nothing.
  void AddItem(const ItemObject& item);
  /// Into the slot at `slotIndex`; past the end raises NotEnoughSpaceInInventory.
  void AddItem(int slotIndex, const ItemObject& item);
  /// One piece out of the first slot holding the item, dropping the slot when it empties.
  /// False when no slot holds it.
  bool RemoveItem(const ItemObject& item);
  /// One piece out of the slot at `index` (which stays); past the end raises SlotDoesnotExist.
  void RemoveItem(int index, const ItemObject& item);

  bool operator==(const SlotCollectionData&) const = default;
};

}  // namespace InventorySystem
