/*
 * Keeps the hero's inventory in memory, loads it from the save slot on first use and writes it
 * back after a change. Equip, add and remove calls go through change, which edits the data, saves
 * it and tells the reporters found in the world; a refused edit comes back as error data instead.
 * The slots hold item ids, so the getters look the objects up in InventoryRepository. They reach
 * the data through currentInventory, which reads again when the current save slot is a different
 * one.
 */
#include "game/inventory/hero_inventory_repository.h"

#include "engine/core/singleton.h"
#include "engine/core/world.h"
#include "game/inventory/hero_inventory_repository_reporter.h"
#include "game/inventory/inventory_repository.h"
#include "game/persistence/save_file.h"
#include "game/persistence/save_system.h"

namespace InventorySystem {

HeroInventoryRepository* HeroInventoryRepository::instance() { return ek::singletonInstance<HeroInventoryRepository>(); }

void HeroInventoryRepository::awake() { ek::claimSingleton(this); }

// Tells the reporters once at the start, without saving, so that they can pick up the inventory
// before any change is made.
void HeroInventoryRepository::start() {
  for (HeroInventoryRepositoryReporter* reporter : world().findObjectsOfType<HeroInventoryRepositoryReporter>())
    reporter->OnHeroInventoryUpdated();
}

namespace {
// Works for weapons and shields alike, as both have the four getters used here; a null item gives
// an empty result.
template <class Item>
std::optional<CombatSystem2D::EquippedItemLook> lookOf(const Item* item) {
  if (!item) return std::nullopt;
  return CombatSystem2D::EquippedItemLook{ek::enumName(item->GetItemId()), item->GetItemSprite(), item->GetWeaponWorldLocalScale(),
                                          item->GetWeaponWorldLocalPosition()};
}
}  // namespace

std::optional<CombatSystem2D::EquippedItemLook> HeroInventoryRepository::GetPrimaryWeaponLook() {
  return lookOf(GetPrimaryWeapon());
}

std::optional<CombatSystem2D::EquippedItemLook> HeroInventoryRepository::GetShieldLook() { return lookOf(GetShield()); }

std::string HeroInventoryRepository::GetAttackEffectPrefab() {
  MeleeWeaponObject* weapon = GetPrimaryWeapon();
  return weapon ? weapon->GetAttackEffectPrefab() : "";
}

// The field initialisers choose the items; this also marks the starting weapon and shield in the
// catalogue as acquired and equipped, to agree with the slots. Without a catalogue the data is
// returned all the same.
HeroInventoryData HeroInventoryRepository::DefaultInventory() {
  HeroInventoryData data;
  if (InventoryRepository* catalogue = InventoryRepository::instance()) {
    if (ItemObject* weapon = catalogue->GetItem(data.primaryWeaponSlot.itemId)) weapon->MarkAsAcquiredAndEquiped();
    if (ItemObject* shield = catalogue->GetItem(data.shieldWeaponSlot.itemId)) shield->MarkAsAcquiredAndEquiped();
  }
  return data;
}

void HeroInventoryRepository::readInventory() {
  SaveSystem* save = SaveSystem::instance();
  // Remembered so that currentInventory can notice a change of slot. Without a save system it is
  // Slot0, and the default inventory is used.
  loadedSlot_ = save ? save->currentSlot : SlotId::Slot0;
  std::optional<HeroInventoryData> saved = save ? save->LoadHeroInventory() : std::nullopt;
  inventory_ = saved ? std::move(*saved) : DefaultInventory();
}

// Loads on demand: if Slot0 was read and the save system has since moved to another slot, the next
// call replaces the inventory with that slot's. readInventory leaves a value in inventory_, so the
// dereference holds. The reference points into inventory_, so do not keep it across a slot change.
HeroInventoryData& HeroInventoryRepository::currentInventory() {
  SaveSystem* save = SaveSystem::instance();
  if (!inventory_ || (save && save->currentSlot != loadedSlot_)) readInventory();
  return *inventory_;
}

MeleeWeaponObject* HeroInventoryRepository::GetPrimaryWeapon() {
  InventoryRepository* catalogue = InventoryRepository::instance();
  return catalogue ? catalogue->GetItem<MeleeWeaponObject>(currentInventory().primaryWeaponSlot.itemId) : nullptr;
}

ShieldObject* HeroInventoryRepository::GetShield() {
  InventoryRepository* catalogue = InventoryRepository::instance();
  return catalogue ? catalogue->GetItem<ShieldObject>(currentInventory().shieldWeaponSlot.itemId) : nullptr;
}

// The dynamic type picks the slot. True means that the item is a weapon or a shield, not that the
// update succeeded, since its error data is not passed on. A null item fails both casts and gives
// false.
bool HeroInventoryRepository::EquipItem(ItemObject* item) {
  if (auto* weapon = dynamic_cast<MeleeWeaponObject*>(item)) {
    UpdateMeleeWeapon(weapon);
    return true;
  }
  if (auto* shield = dynamic_cast<ShieldObject*>(item)) {
    UpdateShield(shield);
    return true;
  }
  return false;
}

bool HeroInventoryRepository::UnequipObject(ItemObject* item) {
  if (auto* weapon = dynamic_cast<MeleeWeaponObject*>(item)) {
    UnequipMeleeWeapon(weapon);
    return true;
  }
  if (auto* shield = dynamic_cast<ShieldObject*>(item)) {
    UnequipShield(shield);
    return true;
  }
  return false;
}

// On an InventoryException nothing is saved or reported, and the caller gets the exception's error
// data. A SaveFileError while saving does not count as a refused edit: SaveInventory handles it,
// and the result is still Success.
template <class Change>
InventoryErrorData HeroInventoryRepository::change(Change&& apply) {
  try {
    apply(currentInventory());
  } catch (const InventoryException& e) {
    return e.errorData;
  }
  ReportInventoryUpdate();
  return InventoryErrorData(InventoryErrorId::Success);
}

InventoryErrorData HeroInventoryRepository::UpdateMeleeWeapon(MeleeWeaponObject* weapon) {
  // A null weapon goes to RemoveItem, because ReplaceItem needs an actual object to refer to.
  return change([weapon](HeroInventoryData& d) {
    if (weapon) d.primaryWeaponSlot.ReplaceItem(*weapon);
    else d.primaryWeaponSlot.RemoveItem(nullptr);
  });
}

InventoryErrorData HeroInventoryRepository::UnequipMeleeWeapon(MeleeWeaponObject* weapon) {
  return change([weapon](HeroInventoryData& d) { d.primaryWeaponSlot.RemoveItem(weapon); });
}

InventoryErrorData HeroInventoryRepository::UpdateShield(ShieldObject* shield) {
  return change([shield](HeroInventoryData& d) {
    if (shield) d.shieldWeaponSlot.ReplaceItem(*shield);
    else d.shieldWeaponSlot.RemoveItem(nullptr);
  });
}

InventoryErrorData HeroInventoryRepository::UnequipShield(ShieldObject* shield) {
  return change([shield](HeroInventoryData& d) { d.shieldWeaponSlot.RemoveItem(shield); });
}

InventoryErrorData HeroInventoryRepository::RemoveMeleeWeapon() {
  return change([](HeroInventoryData& d) { d.primaryWeaponSlot.RemoveItem(); });
}

InventoryErrorData HeroInventoryRepository::RemoveShield() {
  return change([](HeroInventoryData& d) { d.shieldWeaponSlot.RemoveItem(); });
}

// A null item leaves the list alone, but the inventory is still saved and reported and the result
// is Success. The rig and potion calls below treat null the same way.
InventoryErrorData HeroInventoryRepository::AddAcquiredItem(ItemObject* item) {
  return change([item](HeroInventoryData& d) {
    if (item) d.itemsAcquired.AddItem(*item);
  });
}

// The index is ignored; the entry is chosen by the item alone.
InventoryErrorData HeroInventoryRepository::RemoveAcquiredItem(int /*index*/, ItemObject* item) {
  return change([item](HeroInventoryData& d) {
    if (item) d.itemsAcquired.RemoveItem(*item);
  });
}

InventoryErrorData HeroInventoryRepository::AddRig(int slotIndex, ItemObject* rig) {
  // Capture by reference works here because change runs the lambda before it returns.
  return change([&](HeroInventoryData& d) {
    if (rig) d.equipedRigs.AddItem(slotIndex, *rig);
  });
}

InventoryErrorData HeroInventoryRepository::RemoveRig(int slotIndex, ItemObject* rig) {
  return change([&](HeroInventoryData& d) {
    if (rig) d.equipedRigs.RemoveItem(slotIndex, *rig);
  });
}

InventoryErrorData HeroInventoryRepository::AddPotion(int slotIndex, ItemObject* potion) {
  return change([&](HeroInventoryData& d) {
    if (potion) d.equipedPotions.AddItem(slotIndex, *potion);
  });
}

InventoryErrorData HeroInventoryRepository::RemovePotion(int slotIndex, ItemObject* potion) {
  return change([&](HeroInventoryData& d) {
    if (potion) d.equipedPotions.RemoveItem(slotIndex, *potion);
  });
}

void HeroInventoryRepository::ReportInventoryUpdate() {
  std::vector<HeroInventoryRepositoryReporter*> reporters = world().findObjectsOfType<HeroInventoryRepositoryReporter>();
  // Saving comes before the calls, so the reporters hear of a change after its write has been
  // tried.
  SaveInventory();
  for (HeroInventoryRepositoryReporter* reporter : reporters) reporter->OnHeroInventoryUpdated();
}

void HeroInventoryRepository::SaveInventory() {
  SaveSystem* save = SaveSystem::instance();
  if (!save) return;
  // A write failure is handed to the save system and goes no further, so the change stays in
  // memory and the reporters are still told.
  try {
    save->SaveHeroInventory(currentInventory());
  } catch (const SaveFileError& e) {
    save->ReportWriteFailure(e);
  }
}

// Reads the slot even when an inventory is already in memory, and drops the old one. The update
// that follows also writes the data back, which stores the defaults for a slot that had no
// inventory.
void HeroInventoryRepository::LoadInventory() {
  readInventory();
  ReportInventoryUpdate();
}

void HeroInventoryRepository::report(nlohmann::json& entry) const {
  // This method is const and cannot load through currentInventory, so the entry is left out until
  // the inventory has been read once.
  if (!inventory_) return;
  auto slot = [](const SlotData& s) { return nlohmann::json{{"item", ek::enumName(s.itemId)}, {"count", s.itemsNumber}}; };
  auto list = [&](const SlotCollectionData& c) {
    nlohmann::json out = nlohmann::json::array();
    for (const SlotData& s : c._slots) out.push_back(slot(s));
    return out;
  };
  entry["heroInventory"] = {{"primaryWeapon", slot(inventory_->primaryWeaponSlot)},
                            {"shield", slot(inventory_->shieldWeaponSlot)},
                            {"rigs", list(inventory_->equipedRigs)},
                            {"potions", list(inventory_->equipedPotions)},
                            {"acquired", list(inventory_->itemsAcquired)}};
}

}  // namespace InventorySystem
