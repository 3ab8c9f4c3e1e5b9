#pragma once
// Records that tests and benchmarks share: the hero inventory after some play, as the
// reference file hero-inventory-progress.bin holds it.

#include "game/inventory/hero_inventory_data.h"

namespace ektest {

inline InventorySystem::HeroInventoryData progressedHeroInventory() {
  using namespace InventorySystem;
  HeroInventoryData data;
  data.primaryWeaponSlot.itemId = ItemId::BlindPunisher;
  data.primaryWeaponSlot.log =
      "ReplaceItem line 64 SlotData new item BlindPunisher\n"
      "ReplaceItem line 64 SlotData new item BloodFlare\n"
      "ReplaceItem line 64 SlotData new item BlindPunisher\n";
  data.equipedRigs._slots[0].itemId = ItemId::IronRig;
  data.equipedRigs._slots[0].itemsNumber = 1;
  data.equipedPotions._slots[0].itemId = ItemId::RedPotionSmall;
  data.equipedPotions._slots[0].itemsNumber = 2;
  SlotData potions(ItemId::RedPotionSmall);
  potions.itemsNumber = 2;
  data.itemsAcquired._slots.add(potions);
  data.itemsAcquired._slots.add(SlotData(ItemId::BlindPunisher));
  return data;
}

}  // namespace ektest
