/*
 * Changes the id and count of a single slot, asking the InventoryRepository catalogue for an
 * item's definition whenever its kind or stackability matters. AddItem by id does the real work
 * for the other adding methods, and ReplaceItem wraps it with a log entry and the unequipping of
 * the former item.
 */
#include "game/inventory/slot_data.h"

#include <source_location>

#include "game/inventory/inventory_error.h"
#include "game/inventory/inventory_repository.h"

namespace InventorySystem {

ItemObject* SlotData::GetItem() const {
  if (itemId == ItemId::Empty) return nullptr;
  InventoryRepository* catalogue = InventoryRepository::instance();
  return catalogue ? catalogue->GetItem(itemId) : nullptr;
}

bool SlotData::GetIsEmpty() {
  // Asking can change the slot: an id left over with count 0 is cleared here.
  if (itemsNumber == 0) {
    SetIsEmpty();
    return true;
  }
  return itemId == ItemId::Empty;
}

void SlotData::AddItem(ItemId item) {
  InventoryRepository* catalogue = InventoryRepository::instance();
  const ItemObject* definition = catalogue ? catalogue->GetItem(item) : nullptr;
  if (!definition) return;
  if (slotType != ItemType::All && !definition->ItemIsTypeOf(slotType))
    throw InventoryException(InventoryErrorId::ItemsShouldBeOfSameType);
  if (itemId == item) {
    // A count of 3 becomes 4 for a stackable item; for others it is set to 1 again.
    itemsNumber = definition->GetIsStackable() ? itemsNumber + 1 : 1;
  } else {
    itemId = item;
    itemsNumber = 1;
  }
}

void SlotData::AddItem(const ItemObject& item) { AddItem(item.GetItemId()); }

void SlotData::ReplaceItem(const ItemObject& item) {
  // Remembered now because AddItem overwrites itemId.
  ItemId before = itemId;
#if __cpp_lib_source_location
  std::source_location here = std::source_location::current();
  const std::string function = here.function_name(), file = here.file_name();
  const auto line = here.line();
#else  // a compiler whose library lacks source_location (the clang of the fuzz build)
  const std::string function = __builtin_FUNCTION(), file = __builtin_FILE();
  const auto line = __builtin_LINE();
#endif
  log = log.value_or("") + function + " line " + std::to_string(line) + " " + file + " new item " +
        ek::enumName(item.GetItemId()) + "\n";
  AddItem(item);
  // A temporary slot with the old id serves to look up its definition. This is reached only if
  // AddItem did not throw.
  if (before != ItemId::Empty && before != item.GetItemId())
    if (ItemObject* previous = SlotData(before).GetItem()) previous->MarkAsUnequiped();
}

void SlotData::RemoveItem(const ItemObject* item) {
  // A stackable count of 2 drops to 1, and 1 empties the slot. A null item empties it whatever the
  // count.
  if (item && item->GetIsStackable() && itemsNumber >= 2) {
    --itemsNumber;
    return;
  }
  itemId = ItemId::Empty;
  itemsNumber = 0;
}

void SlotData::RemoveItem() { RemoveItem(GetItem()); }

}  // namespace InventorySystem
