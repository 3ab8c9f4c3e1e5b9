/*
 * Sorts the goods on sale into one slot collection per kind and fills them from the item
 * catalogue. GetSlotCollectionData maps a kind to its collection, and both GetSlots and
 * BuildDefaultStore rely on that mapping.
 */
#include "game/inventory/store_inventory_data.h"

#include "engine/core/log.h"
#include "game/inventory/inventory_repository.h"

namespace InventorySystem {

SlotCollectionData* StoreInventoryData::GetSlotCollectionData(ItemType itemType) {
  switch (itemType) {
    case ItemType::Potion: return &potions;
    case ItemType::Spell: return &spells;
    case ItemType::Rig: return &rigs;
    case ItemType::MeleeWeapon: return &meleeWeapons;
    case ItemType::Shield: return &shields;
    // All, Food and Weapons have no collection here.
    default: return nullptr;
  }
}

ek::SerialList<SlotData>* StoreInventoryData::GetSlots(ItemType itemType) {
  SlotCollectionData* collection = GetSlotCollectionData(itemType);
  return collection ? &collection->slots() : nullptr;
}

StoreInventoryData StoreInventoryData::BuildDefaultStore() {
  StoreInventoryData store;
  InventoryRepository* catalogue = InventoryRepository::instance();
  if (!catalogue) return store;
  struct Shelf {
    ItemType type;
    // A reference to the store's own list, so assigning through a shelf fills the store itself.
    std::vector<ItemObject*>& items;
  };
  const Shelf shelves[] = {{ItemType::Potion, store.potionItems},
                           {ItemType::MeleeWeapon, store.meleeWeaponItems},
                           {ItemType::Spell, store.spellItems},
                           {ItemType::Rig, store.rigItems},
                           {ItemType::Shield, store.shieldItems}};
  try {
    for (const Shelf& shelf : shelves) {
      shelf.items = catalogue->GetItems(shelf.type);
      // The pointer needs no null check as long as each shelf type has a case in
      // GetSlotCollectionData; a new shelf needs one too.
      for (ItemObject* item : shelf.items) store.GetSlotCollectionData(shelf.type)->AddItem(*item);
    }
  } catch (const std::exception& e) {
    ek::logError("store left incomplete: ", e.what());
  }
  return store;
}

}  // namespace InventorySystem
