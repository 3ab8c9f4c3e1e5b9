#pragma once
// The store's record: one unbounded collection per kind of item on sale, and the catalogue
// definitions each was built from. The game builds it from the item catalogue and never
// saves it; the save system can still read one (without the definition lists, which the
// files keep empty).

#include <vector>

#include "game/inventory/slot_collection_data.h"

namespace InventorySystem {

class ItemObject;

struct StoreInventoryData {
  SlotCollectionData potions{ItemType::Potion, -1};
  SlotCollectionData meleeWeapons{ItemType::MeleeWeapon, -1};
  SlotCollectionData shields{ItemType::Shield, -1};
  SlotCollectionData rigs{ItemType::Rig, -1};
  SlotCollectionData spells{ItemType::Spell, -1};
  std::vector<ItemObject*> potionItems, meleeWeaponItems, spellItems, shieldItems, rigItems;

  /// The collection of a kind on sale (Potion, Spell, Rig, MeleeWeapon, Shield), else null.
  SlotCollectionData* GetSlotCollectionData(ItemType itemType);
  /// That collection's slots, or null.
  ek::SerialList<SlotData>* GetSlots(ItemType itemType);

  /// Every potion, melee weapon, spell, rig and shield of the catalogue, each in a slot of
  /// its own, in catalogue order; on a failure, what was built so far.
  static StoreInventoryData BuildDefaultStore();

  bool operator==(const StoreInventoryData&) const = default;
};

}  // namespace InventorySystem
