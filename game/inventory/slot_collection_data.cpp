/*
 * Keeps the list of slots behind an item collection and adds or takes out pieces, either by item
 * or by index. Access goes through slots(), which first brings a bounded list up to size. Calls by
 * item match the exact definition object, while calls by index leave the choice of slot to the
 * caller.
 */
#include "game/inventory/slot_collection_data.h"

#include "game/inventory/inventory_error.h"
#include "game/inventory/item_kinds.h"

namespace InventorySystem {

namespace {
// A slot holds a definition when its id leads to that very definition; two definitions that
// share an id (medium and big potions) are told apart this way.
bool holds(const SlotData& slot, const ItemObject& item) { return slot.itemId != ItemId::Empty && slot.GetItem() == &item; }
}  // namespace

ek::SerialList<SlotData>& SlotCollectionData::slots() {
  // The sign is tested before the cast, because -1 as a size_t would be huge and the list would
  // look too short. A rebuild keeps no old content: 2 stored slots with maxSlots 4 become 4 empty
  // ones.
  if (maxSlots >= 0 && _slots.size() < static_cast<std::size_t>(maxSlots)) {
    ek::SerialList<SlotData> fresh;
    for (std::int32_t i = 0; i < maxSlots; ++i) fresh.add(SlotData(slotCollectionType));
    _slots = std::move(fresh);
  }
  return _slots;
}

std::vector<SlotData*> SlotCollectionData::GetSlots(ItemType itemType) {
  std::vector<SlotData*> out;
  for (SlotData& slot : slots()) {
    if (itemType == ItemType::Spell || itemType == ItemType::Potion) {
      ItemObject* item = slot.GetIsEmpty() ? nullptr : slot.GetItem();
      // A dynamic_cast of null gives null, so empty slots and unknown ids are skipped as well.
      bool fits = itemType == ItemType::Spell ? dynamic_cast<SpellObject*>(item) != nullptr
                                              : dynamic_cast<PotionObject*>(item) != nullptr;
      if (!fits) continue;
    }
    out.push_back(&slot);
  }
  return out;
}

void SlotCollectionData::AddItem(const ItemObject& item) {
  for (SlotData& slot : slots()) {
    if (!holds(slot, item)) continue;
    if (item.GetIsStackable()) ++slot.itemsNumber;
    return;
  }
  if (maxSlots >= 0) return;
  _slots.add(SlotData(slotCollectionType));
  _slots[_slots.size() - 1].AddItem(item);
}

void SlotCollectionData::AddItem(int slotIndex, const ItemObject& item) {
  // Calling slots() here also fills a short bounded list, so indexing _slots directly below is in
  // range.
  if (slotIndex < 0 || static_cast<std::size_t>(slotIndex) >= slots().size())
    throw InventoryException(InventoryErrorId::NotEnoughSpaceInInventory);
  _slots[static_cast<std::size_t>(slotIndex)].AddItem(item);
}

bool SlotCollectionData::RemoveItem(const ItemObject& item) {
  ek::SerialList<SlotData>& list = slots();
  for (std::size_t i = 0; i < list.size(); ++i) {
    if (!holds(list[i], item)) continue;
    list[i].RemoveItem();
    // Later slots move down after removeAt, so the loop must not go on with the old index; it
    // returns at once.
    if (list[i].itemsNumber == 0) list.removeAt(i);
    return true;
  }
  return false;
}

void SlotCollectionData::RemoveItem(int index, const ItemObject& item) {
  if (index < 0 || static_cast<std::size_t>(index) >= slots().size())
    throw InventoryException(InventoryErrorId::SlotDoesnotExist);
  SlotData& slot = _slots[static_cast<std::size_t>(index)];
  if (slot.GetIsEmpty()) return;
  slot.RemoveItem(&item);
}

}  // namespace InventorySystem
