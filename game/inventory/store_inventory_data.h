#pragma once
// The store's record: one unbounded collection per kind of item on sale. The game builds it
// from the item catalogue and never saves it; the save system can still read one.

#include "game/inventory/slot_collection_data.h"

namespace InventorySystem {

struct StoreInventoryData {
  SlotCollectionData potions{ItemType::Potion, -1};
  SlotCollectionData meleeWeapons{ItemType::MeleeWeapon, -1};
  SlotCollectionData shields{ItemType::Shield, -1};
  SlotCollectionData rigs{ItemType::Rig, -1};
  SlotCollectionData spells{ItemType::Spell, -1};

  bool operator==(const StoreInventoryData&) const = default;
};

}  // namespace InventorySystem
