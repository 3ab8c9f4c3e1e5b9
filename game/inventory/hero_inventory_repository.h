#pragma once
// The only writer of the hero's inventory: the weapon and shield in its hands, three rig
// and three potion slots and the acquired items. Every change is saved whole and then told
// to every HeroInventoryRepositoryReporter of the loaded scenes.

#include <optional>
#include <string>

#include "engine/core/component.h"
#include "game/inventory/hero_inventory_data.h"
#include "game/inventory/inventory_error.h"
#include "game/inventory/item_kinds.h"
#include "game/persistence/slot_id.h"

namespace InventorySystem {

class HeroInventoryRepository : public ek::Component {
  EK_COMPONENT(HeroInventoryRepository)
 public:
  static constexpr const char* kTemplatePath = "Inventory/Repository/HeroInventoryRepository";
  static HeroInventoryRepository* instance();

  /// Diagnostic text; the buy sound is for the screens that buy.
  std::string log;
  std::string buySfx;

  /// The inventory in use: read from the current save slot on first use (a new game's when
  /// none is saved). Read again when the current save slot has changed since, so one slot's
  /// inventory is never written into another.
  HeroInventoryData& currentInventory();

  MeleeWeaponObject* GetPrimaryWeapon();
  ShieldObject* GetShield();
  CharacterId GetCharacterId() { return currentInventory().currentCharacterId; }
  /// Not saved until the next change is reported.
  void ChangeCharacter(CharacterId characterId) { currentInventory().currentCharacterId = characterId; }

  /// A weapon or a shield goes into the hero's hands (true); anything else answers false.
  bool EquipItem(ItemObject* item);
  bool UnequipObject(ItemObject* item);

  // Each change is saved and reported, answering Success; a failure on the way is answered
  // instead (the change made before it stays, nothing is reported).
  /// The weapon replaces the one in hand; none empties the hand.
  InventoryErrorData UpdateMeleeWeapon(MeleeWeaponObject* weapon);
  InventoryErrorData UnequipMeleeWeapon(MeleeWeaponObject* weapon);
  InventoryErrorData UpdateShield(ShieldObject* shield);
  InventoryErrorData UnequipShield(ShieldObject* shield);
  InventoryErrorData RemoveMeleeWeapon();
  InventoryErrorData RemoveShield();
  InventoryErrorData AddAcquiredItem(ItemObject* item);
  /// `index` is not used: the first slot holding the item loses a piece.
  InventoryErrorData RemoveAcquiredItem(int index, ItemObject* item);
  // The slots check the kind: a potion offered as a rig answers ItemsShouldBeOfSameType.
  InventoryErrorData AddRig(int slotIndex, ItemObject* rig);
  InventoryErrorData RemoveRig(int slotIndex, ItemObject* rig);
  InventoryErrorData AddPotion(int slotIndex, ItemObject* potion);
  InventoryErrorData RemovePotion(int slotIndex, ItemObject* potion);

  /// Saves the inventory, then tells every reporter found before the save.
  void ReportInventoryUpdate();
  void SaveInventory();
  /// Reads the inventory again from the save slot and reports it.
  void LoadInventory();

  /// A new game's inventory; marks the starting weapon and shield acquired and equipped.
  static HeroInventoryData DefaultInventory();

  void declareFields(ek::Fields& f) override { f("buySfx", buySfx); }
  void awake() override;
  void report(nlohmann::json& entry) const override;

 private:
  template <class Change>
  InventoryErrorData change(Change&& apply);
  void readInventory();

  std::optional<HeroInventoryData> inventory_;
  SlotId loadedSlot_ = SlotId::Slot0;
};

}  // namespace InventorySystem
