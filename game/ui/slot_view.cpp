/*
 * Fills item rows from slot data and turns their button messages into item actions.
 * SlotView::ShowSlot does the shared part: it keeps a copy of the slot, resolves the item and
 * draws picture and count, then calls ShowAdditionalSlotData, where each kind of row adds its own
 * texts and buttons. That hook relies on itemObject and itemData being set already, with
 * itemObject null for an empty slot. Clicks either go through the item pop-up, which gets the row
 * as its reporter, or arrive by name in onMessage.
 */
#include "game/ui/slot_view.h"

#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "engine/ui/canvas.h"
#include "game/audio/sfx.h"
#include "game/inventory/item_object.h"
#include "game/inventory/item_use.h"
#include "game/localisation/item_texts.h"
#include "game/localisation/localisation.h"
#include "game/ui/dialog_ui.h"
#include "game/ui/items_screen.h"

namespace InventorySystem {

namespace {
// An unset or dead handle is skipped, so a row works without every button in its template.
void setActive(const ek::Handle<ek::GameObject>& object, bool active) {
  if (ek::GameObject* o = object.get()) o->setActive(active);
}
void setTextOf(const ek::Handle<ek::Text>& text, const std::string& value) {
  if (ek::Text* t = text.get()) t->text = value;
}
// Confirmations over the inventory overlays draw above them.
constexpr const char* kConfirmLayer = "HeroInventoryUI";
constexpr int kStoreConfirmOrder = 100;
}  // namespace

// ---- SlotView ----

void SlotView::declareFields(ek::Fields& f) {
  f("slotType", slotType)("itemNumberText", itemNumberText)("itemImage", itemImage);
}

void SlotView::onEnable() {
  // Shows the row's own copy of the slot again, so texts and buttons catch up with item changes
  // made while the row was disabled. Before the first ShowSlot there is nothing to show.
  if (hasSlot_) ShowSlot(&slotData, itemsScreen.get());
}

bool SlotView::onMessage(std::string_view name, const ek::MessageArg& /*arg*/) {
  if (name != "OnClick") return false;
  OnClick();
  return true;
}

void SlotView::ShowSlot(SlotData* slot, ItemsScreen* page) {
  if (!slot) return;
  ItemObject* item = slot->GetItem();
  bool emptied = slot->GetIsEmpty();
  // Returning before any field is written leaves the row showing its previous slot.
  if (!item && !emptied) return;  // an id the catalogue does not know
  itemsScreen = page;
  slotData = *slot;
  hasSlot_ = true;
  // An emptied slot drops the item even if GetItem found one, so the click handlers that test
  // itemObject do nothing for it.
  itemObject = emptied ? nullptr : item;
  itemData = itemObject ? itemObject->GetItemData() : ItemData{};
  ek::Text* count = itemNumberText.get();
  ek::Image* picture = itemImage.get();
  if (itemObject) {
    if (count) {
      count->text = std::to_string(slot->itemsNumber);
      // The number is written for every item but drawn with alpha 0 when the item does not stack,
      // which hides it without disabling the text.
      count->color = itemObject->GetIsStackable() ? ek::Color::white() : ek::Color{1, 1, 1, 0};
    }
    if (picture) {
      picture->sprite = itemObject->GetItemSprite();
      picture->color = ek::Color::white();
    }
  } else {
    if (count) count->color = {1, 1, 1, 0};
    if (picture) picture->color = {1, 1, 1, 0};
  }
  // Must stay last: the overrides read itemObject and itemData, not the slot they are given.
  ShowAdditionalSlotData(*slot);
}

void SlotView::OnClick() {
  DialogueItem* popup = DialogueItem::instance();
  auto* row = gameObject().getComponent<ek::UiElement>();
  // The row's UI element is handed over along with the row itself, so a row without one opens no
  // pop-up.
  if (popup && row) popup->ShowDialogue(*row, *this);
}

void SlotView::report(nlohmann::json& entry) const {
  entry["slotView"] = {{"item", ek::enumName(slotData.itemId)}, {"count", slotData.itemsNumber}};
}

// ---- SlotStoreView ----

void SlotStoreView::report(nlohmann::json& entry) const {
  SlotView::report(entry);
  entry["slotView"]["name"] = itemNameText ? itemNameText->text : "";
}

void SlotStoreView::declareFields(ek::Fields& f) {
  SlotView::declareFields(f);
  f("itemNameText", itemNameText)("itemDescriptionText", itemDescriptionText)("soulsCostText", soulsCostText)(
      "buyButtonText", buyButtonText)("upgradeButtonText", upgradeButtonText)("buyButton", buyButton)(
      "upgradeButton", upgradeButton)("equipButton", equipButton)("unequipButton", unequipButton)(
      "buyButtonImage", buyButtonImage)("greenBuySprite", greenBuySprite)("redBuySprite", redBuySprite)(
      "greenBuyColor", greenBuyColor)("redBuyColor", redBuyColor)("errorBuySfx", errorBuySfx);
}

bool SlotStoreView::onMessage(std::string_view name, const ek::MessageArg& arg) {
  // Store messages are tried first; other names fall through to the base, which still handles
  // "OnClick".
  if (name == "OnBuyButtonDown") OnBuyButtonDown();
  else if (name == "OnEquipClick") OnEquipClick();
  else if (name == "OnUnequipClick") OnUnequipClick();
  else if (name == "OnUpgradeClick") OnUpgradeClick();
  else return SlotView::onMessage(name, arg);
  return true;
}

void SlotStoreView::showBuyButton(bool canBuy) {
  setActive(buyButton, true);
  if (ek::Image* image = buyButtonImage.get()) {
    image->sprite = canBuy ? greenBuySprite : redBuySprite;
    image->color = canBuy ? greenBuyColor : redBuyColor;
  }
}

// Picks one of three states in order: level too low, not yet acquired, or owned. The first two
// keep the buy button and return early, so only an owned item reaches the upgrade and equip
// buttons.
void SlotStoreView::ShowAdditionalSlotData(SlotData& /*slot*/) {
  ItemObject* item = itemObject;
  if (!item) return;
  setTextOf(itemNameText, ItemNameText(*item));
  setTextOf(soulsCostText, std::to_string(item->soulsCost));
  setTextOf(itemDescriptionText, ItemDescriptionText(*item));
  if (!item->PlayerHasLevelRequired()) {
    // The red buy button doubles as the notice: its label names the level needed, and the cost
    // text just set is replaced.
    showBuyButton(false);
    setTextOf(buyButtonText, tr("store.level_required", {std::to_string(item->GetPlayerLevelRequired())}));
    setTextOf(soulsCostText, tr("store.required"));
    return;
  }
  setTextOf(buyButtonText, tr("store.buy"));
  if (!itemData.acquired) {
    showBuyButton(item->CanBuy());
    return;
  }
  setActive(buyButton, false);
  if (item->ItemCanBeUpgrated()) {
    // At the top level the upgrade button stays visible and only its label changes.
    setTextOf(upgradeButtonText, tr(item->ItemHasReachedMaxLevel() ? "store.level_max" : "store.upgrade"));
    setActive(upgradeButton, true);
  }
  // The two buttons take opposite values, so exactly one of them is shown.
  setActive(unequipButton, itemData.isEquiped);
  setActive(equipButton, !itemData.isEquiped);
}

void SlotStoreView::OnBuyButtonDown() {
  // The red button can still be pressed, so the purchase is tested here as well as when the row is
  // drawn.
  if (!itemObject || !itemObject->CanBuy()) {
    PlaySfx(errorBuySfx);
    return;
  }
  DialogUI* dialog = DialogUI::Builder();
  if (!dialog) return;
  if (auto* canvas = dialog->gameObject().getComponent<ek::Canvas>()) {
    canvas->sortingLayer = kConfirmLayer;
    canvas->sortingOrder = kStoreConfirmOrder;
  }
  // The row or the dialog may be destroyed before the player answers, so the callbacks capture
  // handles instead of pointers.
  ek::Handle<DialogUI> box = dialog;
  ek::Handle<SlotStoreView> self = this;
  dialog->SetMessage(tr("dialog.buy.message"))
      ->SetTitle(tr("dialog.buy.title"))
      ->SetPositiveButton(tr("dialog.yes"),
                          [box, self] {
                            // The price may have gone since the question was asked.
                            if (SlotStoreView* row = self.get(); row && row->itemObject && row->itemObject->CanBuy())
                              row->itemObject->BuyItem();
                            if (DialogUI* d = box.get()) d->HideDialog();
                          })
      ->SetNegativeButton(tr("dialog.no"), [box] {
        if (DialogUI* d = box.get()) d->HideDialog();
      });
  dialog->ShowDialog();
}

void SlotStoreView::OnEquipClick() {
  if (itemObject) itemObject->EquipItem();
}

void SlotStoreView::OnUnequipClick() {
  if (itemObject) itemObject->UnequipItem();
}

void SlotStoreView::OnUpgradeClick() {
  if (!itemObject || !itemObject->ItemCanBeUpgrated()) return;
  itemObject->UpgradeItem();
  // The page is redrawn because this row's itemData is a copy taken in ShowSlot and does not
  // follow the upgrade.
  if (ItemsScreen* page = itemsScreen.get()) page->UpdateItemsView();
}

// ---- SlotHeroItemView ----

void SlotHeroItemView::declareFields(ek::Fields& f) {
  SlotView::declareFields(f);
  f("itemNameText", itemNameText)("errorSfx", errorSfx);
}

void SlotHeroItemView::ShowAdditionalSlotData(SlotData& /*slot*/) {
  setTextOf(itemNameText, itemObject ? ItemNameText(*itemObject) : "");
}

void SlotHeroItemView::OnUseClick() {
  if (!itemObject) return;
  // The type of the page decides the direction: on a potion page the item leaves the slot at
  // slotIndex, elsewhere it is used from the acquired items.
  bool potionSlot = dynamic_cast<EquippedPotionsScreen*>(itemsScreen.get()) != nullptr;
  InventoryErrorData done = potionSlot ? MoveToAcquired(*itemObject, slotIndex) : UseFromAcquired(*itemObject);
  if (!done.succeeded()) PlaySfx(errorSfx);
}

// ---- SlotInGameView ----

void SlotInGameView::declareFields(ek::Fields& f) {
  SlotView::declareFields(f);
  f("recoveryImage", recoveryImage)("cannotUseItemImage", cannotUseItemImage)("keyText", keyText);
}

void SlotInGameView::awake() {
  if (ek::Image* bar = recoveryImage.get()) {
    // Taken before update() starts shrinking the bar; it is the full height that each cool-down is
    // measured against.
    initialScaleY = bar->transform().localScale().y;
    bar->setEnabled(false);
  }
}

// Rows count from 0 and keys from 1, so row 0 is labelled "1".
void SlotInGameView::ShowAdditionalSlotData(SlotData& /*slot*/) { setTextOf(keyText, std::to_string(slotIndex + 1)); }

void SlotInGameView::OnUseClick() {
  if (isRecovering || !itemObject) return;
  ItemObject* item = itemObject;
  // Read before the item is used, and kept because update() divides by it. An item with a duration
  // of 0 starts no cool-down and can be used again at once.
  duration_ = item->GetItemRecoverDuration();
  if (duration_ > 0) {
    if (ek::Image* bar = recoveryImage.get()) bar->setEnabled(true);
    isRecovering = true;
    recoverTime = duration_;
  }
  if (ItemsScreen* page = itemsScreen.get()) page->UseItem(*item, slotIndex);
}

void SlotInGameView::update() {
  if (!isRecovering) return;
  recoverTime -= world().clock().deltaTime();
  ek::Image* bar = recoveryImage.get();
  if (recoverTime <= 0) {
    isRecovering = false;
    if (bar) {
      bar->setEnabled(false);
      ek::Vec3 scale = bar->transform().localScale();
      // Back to full height while hidden, because OnUseClick only enables the bar and does not
      // resize it.
      bar->transform().setLocalScale({scale.x, initialScaleY, scale.z});
    }
    return;
  }
  if (bar) {
    ek::Vec3 scale = bar->transform().localScale();
    // The height is the share of time left: with 1 s of 4 s remaining and a full height of 2, the
    // bar is 1 / 4 * 2 = 0.5 high. OnUseClick starts recovering only for a duration above 0, which
    // keeps the division valid.
    bar->transform().setLocalScale({scale.x, recoverTime / duration_ * initialScaleY, scale.z});
  }
}

void SlotInGameView::report(nlohmann::json& entry) const {
  SlotView::report(entry);
  entry["slotView"]["isRecovering"] = isRecovering;
  entry["slotView"]["recoverTime"] = recoverTime;
}

}  // namespace InventorySystem
