/*
 * Keeps an item's per-slot state and carries out equipping, upgrading and buying. A state change
 * follows one path: GetItemData reads the record into itemData, the method alters it, and
 * saveItemData writes it back. EquipItem, UnequipItem and BuyItem save the record first and then
 * pass the item to HeroInventoryRepository. Level and souls come from the live hero or else from
 * the save system.
 */
#include "game/inventory/item_object.h"

#include <algorithm>
#include <cctype>

#include "engine/core/log.h"
#include "engine/core/singleton.h"
#include "game/inventory/hero_inventory_repository.h"
#include "game/persistence/save_file.h"
#include "game/persistence/save_system.h"
#include "game/player/player_controller.h"

namespace InventorySystem {

void ItemObject::declareFields(ek::Fields& f) {
  f("itemId", itemId)("itemWeight", itemWeight)("itemSprite", itemSprite)("isStackable", isStackable)(
      "soulsCost", soulsCost)("playerLevelRequired", playerLevelRequired)("itemRecoverDuration", itemRecoverDuration)(
      "itemLevelMax", itemLevelMax)("itemDescription", itemDescription);
}

std::string ItemObject::GetItemName() const {
  // A capital letter that follows a letter or digit starts a new word.
  std::string id = ek::enumName(itemId);
  std::string name;
  for (std::size_t i = 0; i < id.size(); ++i) {
    unsigned char c = static_cast<unsigned char>(id[i]);
    unsigned char before = i > 0 ? static_cast<unsigned char>(id[i - 1]) : ' ';
    // "Potion2Small" becomes "Potion2 Small", while "HPPotion" becomes "H P Potion" because each
    // capital in a run is split off. The unsigned copies are needed because isupper and isalnum
    // are undefined for negative char values.
    if (i > 0 && std::isupper(c) && (std::isalnum(before) || before == '_')) name += ' ';
    name += id[i];
  }
  return name;
}

// Skills pass too, since SkillObject answers true for Spell.
bool ItemObject::ItemCanBeUpgrated() const {
  return ItemIsTypeOf(ItemType::MeleeWeapon) || ItemIsTypeOf(ItemType::Shield) || ItemIsTypeOf(ItemType::Spell);
}

ItemData ItemObject::GetItemData() {
  // Reset first, so a failed load leaves the defaults and not the state of the slot read before.
  itemData = ItemData{};
  if (SaveSystem* save = SaveSystem::instance()) {
    try {
      itemData = save->LoadItemData(itemId);
    } catch (const std::exception& e) {
      ek::logWarning("ERROR EX ", e.what());
    }
  }
  return itemData;
}

void ItemObject::saveItemData() {
  SaveSystem* save = SaveSystem::instance();
  // Without a save system the change lives only in itemData and is lost at the next GetItemData.
  if (!save) return;
  try {
    save->SaveItemData(itemId, itemData);
  } catch (const SaveFileError& e) {
    save->ReportWriteFailure(e);
  }
}

void ItemObject::MarkAsAcquired() {
  // Reading first keeps the other values: an item at level 3 is still at level 3 after the write.
  // Without it, a record left from another slot could be saved into this one.
  GetItemData();
  itemData.acquired = true;
  saveItemData();
}

void ItemObject::MarkAsEquiped() {
  GetItemData();
  itemData.isEquiped = true;
  saveItemData();
}

void ItemObject::MarkAsUnequiped() {
  GetItemData();
  itemData.isEquiped = false;
  saveItemData();
}

void ItemObject::MarkAsAcquiredAndEquiped() {
  GetItemData();
  itemData.acquired = itemData.isEquiped = true;
  saveItemData();
}

void ItemObject::EquipItem() {
  MarkAsEquiped();
  if (HeroInventoryRepository* hero = HeroInventoryRepository::instance()) hero->EquipItem(this);
}

void ItemObject::UnequipItem() {
  MarkAsUnequiped();
  if (HeroInventoryRepository* hero = HeroInventoryRepository::instance()) hero->UnequipObject(this);
}

bool ItemObject::ItemHasReachedMaxLevel() { return itemLevelMax <= static_cast<float>(GetItemData().itemLevel); }

void ItemObject::UpgradeItem() {
  GetItemData();
  ++itemData.itemLevel;
  saveItemData();
}

bool ItemObject::PlayerHasLevelRequired() const { return heroLevelNow() >= playerLevelRequired; }

bool ItemObject::CanBuy() const { return heroSoulsNow() >= soulsCost && PlayerHasLevelRequired(); }

void ItemObject::BuyItem() {
  PlayerController* hero = ek::registeredSingleton<PlayerController>();
  SaveSystem* save = SaveSystem::instance();
  // With 5 souls and a price of 8, the difference of -3 is raised to 0.
  int souls = std::max(0, heroSoulsNow() - soulsCost);
  if (hero) hero->setSoulsNumber(souls);  // the HUD shows what is left
  try {
    if (save) save->SaveHeroSouls(souls);
  } catch (const SaveFileError& e) {
    save->ReportWriteFailure(e);
  }

  GetItemData();
  itemData.acquired = true;
  ++itemData.itemNumberAcquired;
  saveItemData();
  if (HeroInventoryRepository* inventory = HeroInventoryRepository::instance()) inventory->AddAcquiredItem(this);
}

int heroLevelNow() {
  if (PlayerController* hero = ek::registeredSingleton<PlayerController>(); hero && hero->heroLevel >= 0) return hero->heroLevel;
  SaveSystem* save = SaveSystem::instance();
  return save ? save->LoadHeroLevel() : 1;
}

int heroSoulsNow() {
  // Zero souls is a real value and is returned. A negative counter falls through to the save slot,
  // or to 0 without a save system.
  if (PlayerController* hero = ek::registeredSingleton<PlayerController>(); hero && hero->soulsNumber >= 0) return hero->soulsNumber;
  SaveSystem* save = SaveSystem::instance();
  return save ? save->LoadHeroSouls() : 0;
}

}  // namespace InventorySystem
