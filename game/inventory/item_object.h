#pragma once
// Item definitions: read-only descriptions of every potion, spell, rig, food, weapon and
// shield, loaded once from the item tables (see InventoryRepository). The per-save-slot state
// of an item (ItemData) is re-read from the save slot on every state query, so switching the
// slot switches every item's state.

#include <cstdint>
#include <memory>
#include <string>

#include "engine/data/enum_names.h"
#include "engine/data/fields.h"
#include "game/inventory/item_data.h"
#include "game/inventory/item_id.h"
#include "game/inventory/item_type.h"

namespace InventorySystem {

enum class ItemWeight : std::int32_t { VeryLight = 1, Light = 2, Middle = 3, Heavy = 4, VeryHeavy = 5 };
EK_ENUM_NAMES(ItemWeight, {"VeryLight", ItemWeight::VeryLight}, {"Light", ItemWeight::Light},
              {"Middle", ItemWeight::Middle}, {"Heavy", ItemWeight::Heavy}, {"VeryHeavy", ItemWeight::VeryHeavy})

/// Which of the hero's bars a potion refills: health, stamina or magic.
enum class PointsType : std::int32_t { HP = 0, SP = 1, MP = 2 };
EK_ENUM_NAMES(PointsType, {"HP", PointsType::HP}, {"SP", PointsType::SP}, {"MP", PointsType::MP})

class ItemObject {
 public:
  virtual ~ItemObject() = default;

  // ---- definition (item tables) ----
  ItemId itemId = ItemId::Empty;
  ItemWeight itemWeight = ItemWeight::Light;
  /// The picture in slots and, for weapons and shields, in the hero's hands (a SpriteRef).
  std::string itemSprite;
  /// Several pieces share one slot and a count.
  bool isStackable = false;
  std::int32_t soulsCost = 2;
  std::int32_t playerLevelRequired = 1;
  /// Seconds an in-game slot waits after this item was used from it.
  float itemRecoverDuration = 0;
  float itemLevelMax = 20;
  std::string itemDescription;
  /// The state record read last (every state query refreshes it).
  ItemData itemData;

  virtual bool ItemIsTypeOf(ItemType itemType) const = 0;
  /// The kind this definition belongs to (the one ItemIsTypeOf answers true for).
  virtual ItemType kind() const = 0;
  /// Fields the item tables may set; subclasses add theirs after these.
  virtual void declareFields(ek::Fields& f);

  // ---- getters ----
  /// The id's name with a blank before every capital inside a word: "Red Potion Small".
  std::string GetItemName() const;
  std::string itemName() const { return GetItemName(); }
  const std::string& GetItemSprite() const { return itemSprite; }
  ItemId GetItemId() const { return itemId; }
  ItemWeight GetItemWeight() const { return itemWeight; }
  float GetSoulsCost() const { return static_cast<float>(soulsCost); }
  float GetItemRecoverDuration() const { return itemRecoverDuration; }
  const std::string& GetItemDescription() const { return itemDescription; }
  bool GetIsStackable() const { return isStackable; }
  std::int32_t GetPlayerLevelRequired() const { return playerLevelRequired; }
  /// Weapons, shields and spells can be upgraded.
  bool ItemCanBeUpgrated() const;
  bool ItemCanBeEquipéd() const { return true; }

  // ---- state in the current save slot ----
  /// The record of this item (a fresh one when none is saved, or when the file is unreadable:
  /// logged, and left on disk until the next write replaces it).
  ItemData GetItemData();
  bool IsAcquired() { return GetItemData().acquired; }
  bool IsEquiped() { return GetItemData().isEquiped; }
  void MarkAsAcquired();
  void MarkAsEquiped();
  void MarkAsUnequiped();
  void MarkAsAcquiredAndEquiped();
  /// Marks the item equipped, then puts it in the hero's hands (weapons and shields only).
  void EquipItem();
  /// Marks the item unequipped, then takes it out of the hero's hands.
  void UnequipItem();
  bool ItemHasReachedMaxLevel();
  /// One level up, saved. Neither checks the maximum nor charges anything.
  void UpgradeItem();
  /// The hero's level is at least the requirement.
  bool PlayerHasLevelRequired() const;
  /// Enough souls (equal suffices) and a high enough level.
  bool CanBuy() const;
  /// Pays the price from the hero's souls (never below 0), records one more piece bought and
  /// adds it to the hero's acquired items. Callers check CanBuy() first.
  void BuyItem();

 private:
  void saveItemData();
};

/// The hero's level and souls: the hero's own counters when it exists, else the save slot's.
int heroLevelNow();
int heroSoulsNow();

}  // namespace InventorySystem
