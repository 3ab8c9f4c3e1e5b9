#pragma once
// The hero's saved inventory; the field initialisers are a new game's inventory.

#include "game/inventory/character_id.h"
#include "game/inventory/slot_collection_data.h"
#include "game/inventory/slot_data.h"

namespace InventorySystem {

struct HeroInventoryData {
  CharacterId currentCharacterId = CharacterId::Knight;
  SlotData primaryWeaponSlot{ItemId::BloodFlare, ItemType::MeleeWeapon};
  SlotData shieldWeaponSlot{ItemId::WoodenShield, ItemType::Shield};
  SlotCollectionData equipedRigs{ItemType::Rig, 3};
  SlotCollectionData equipedPotions{ItemType::Potion, 3};
  SlotCollectionData itemsAcquired{ItemType::All, -1};

  bool operator==(const HeroInventoryData&) const = default;
};

}  // namespace InventorySystem
