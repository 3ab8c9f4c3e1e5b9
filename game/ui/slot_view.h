#pragma once
// Rows of the item pages. Every row shows its slot's picture and count; the store's rows
// add name, price and the buy, upgrade, equip and unequip buttons; the hero's rows put an
// item to use through the item pop-up; the in-game rows are used in play and then show a
// cool-down bar.

#include <string>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/inventory/item_data.h"
#include "game/inventory/slot_data.h"
#include "game/ui/dialogue_item.h"

namespace InventorySystem {

class ItemObject;
class ItemsScreen;

class SlotView : public ek::Component, public IDialogueItemReporter {
 public:
  ItemType slotType = ItemType::All;
  ek::Handle<ek::Text> itemNumberText;
  ek::Handle<ek::Image> itemImage;
  ItemData itemData;
  ItemObject* itemObject = nullptr;
  ek::Handle<ItemsScreen> itemsScreen;
  SlotData slotData;
  /// The row's place in its page's list.
  int slotIndex = 0;

  /// Shows the slot: picture, and the count of a stackable item; an empty slot shows
  /// nothing. Nothing at all happens for no slot or an item the catalogue does not know.
  void ShowSlot(SlotData* slot, ItemsScreen* page);
  /// Opens the item pop-up beside this row.
  virtual void OnClick();
  void OnCancelClick() override {}
  void OnUseClick() override = 0;
  virtual void ShowAdditionalSlotData(SlotData& slot) = 0;

  void declareFields(ek::Fields& f) override;
  void onEnable() override;
  bool onMessage(std::string_view name, const ek::MessageArg& arg) override;
  void report(nlohmann::json& entry) const override;

 protected:
  bool hasSlot_ = false;
};

class SlotStoreView : public SlotView {
  EK_COMPONENT(SlotStoreView)
 public:
  ek::Handle<ek::Text> itemNameText, itemDescriptionText, soulsCostText, buyButtonText, upgradeButtonText;
  ek::Handle<ek::GameObject> buyButton, upgradeButton, equipButton, unequipButton;
  ek::Handle<ek::Image> buyButtonImage;
  /// The buy button's look when the item can be bought, and when it cannot.
  std::string greenBuySprite, redBuySprite;
  ek::Color greenBuyColor{0.2f, 0.55f, 0.25f, 1}, redBuyColor{0.6f, 0.18f, 0.15f, 1};
  std::string errorBuySfx;

  void ShowAdditionalSlotData(SlotData& slot) override;
  /// Asks to confirm a purchase the hero can afford; otherwise the error sound.
  void OnBuyButtonDown();
  void OnEquipClick();
  void OnUnequipClick();
  void OnUpgradeClick();
  void OnUseClick() override {}

  void declareFields(ek::Fields& f) override;
  bool onMessage(std::string_view name, const ek::MessageArg& arg) override;
  /// The slot's item and count, and the name the row shows.
  void report(nlohmann::json& entry) const override;

 private:
  void showBuyButton(bool canBuy);
};

/// A row of the hero's own items: its pop-up's "use" equips a weapon or shield, moves a
/// potion or rig into its slot (or, on a page of potion slots, back to the acquired items)
/// and eats food.
class SlotHeroItemView : public SlotView {
  EK_COMPONENT(SlotHeroItemView)
 public:
  ek::Handle<ek::Text> itemNameText;
  std::string errorSfx;

  void ShowAdditionalSlotData(SlotData& slot) override;
  void OnUseClick() override;
  void declareFields(ek::Fields& f) override;
};

class SlotInGameView : public SlotView {
  EK_COMPONENT(SlotInGameView)
 public:
  /// Covers the picture after a use and shrinks away with the cool-down.
  ek::Handle<ek::Image> recoveryImage;
  ek::Handle<ek::Image> cannotUseItemImage;
  float initialScaleY = 1;
  float recoverTime = 0;
  bool isRecovering = false;
  /// The key that uses the row, shown under it ("1").
  ek::Handle<ek::Text> keyText;

  /// Uses the held item, unless recovering or empty; then the cool-down runs.
  void OnUseClick() override;
  /// Labels the row with its key.
  void ShowAdditionalSlotData(SlotData& slot) override;

  void declareFields(ek::Fields& f) override;
  void awake() override;
  void update() override;
  void report(nlohmann::json& entry) const override;

 private:
  float duration_ = 0;
};

}  // namespace InventorySystem
