#pragma once
// One inventory slot: an item id and a count, optionally restricted to one kind of item.

#include <cstdint>
#include <optional>
#include <string>

#include "game/inventory/item_id.h"
#include "game/inventory/item_type.h"

namespace InventorySystem {

class ItemObject;

/// Slots hold ids; definitions come from the catalogue. Failures raise InventoryException.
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

  ItemId GetItemId() const { return itemId; }
  ItemType GetSlotType() const { return slotType; }
  std::int32_t GetItemsNumber() const { return itemsNumber; }
  void SetItemsNumber(std::int32_t number) { itemsNumber = number; }
  /// The definition of the held item, or null when empty or unknown.
  ItemObject* GetItem() const;
  /// A count of 0 empties the slot first.
  bool GetIsEmpty();
  /// Forgets the item (the count is left).
  void SetIsEmpty() { itemId = ItemId::Empty; }
  /// Puts the item in: the same stackable item adds a piece, the same other item stays at 1,
  /// another item replaces the content. An unknown id changes nothing; an item of another
  /// kind than the slot's raises ItemsShouldBeOfSameType.
  void AddItem(ItemId item);
  void AddItem(const ItemObject& item);
  /// AddItem, noting the change in the log; a different item held before is marked as no
  /// longer equipped.
  void ReplaceItem(const ItemObject& item);
  /// Takes one piece of a stackable item held twice or more, else empties the slot. The
  /// held item is not compared with `item`.
  void RemoveItem(const ItemObject* item);
  /// The same, by the held item's own definition.
  void RemoveItem();

  bool operator==(const SlotData&) const = default;
};

}  // namespace InventorySystem
