/*
 * Builds and refreshes the rows of an item page. Once a page is shown, TryGenerateSlots makes the
 * rows and UpdateItemsView fills them; repository reports go straight to UpdateItemsView. Both
 * take their data from the virtual sourceSlots(), which is how the hero's pages replace the
 * store's list. Row i in slotViews stands for entry i in slots, and the code keeps the two in
 * step.
 */
#include "game/ui/items_screen.h"

#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "game/inventory/hero_inventory_repository.h"
#include "game/inventory/item_use.h"
#include "game/ui/focus_scroller.h"
#include "game/ui/slot_view.h"

namespace InventorySystem {

void ItemsScreen::declareFields(ek::Fields& f) {
  InventoryScreen::declareFields(f);
  f("itemType", itemType)("forceGenerateSlots", forceGenerateSlots)("slotPrefab", slotPrefab)("container", container)(
      "initialSlotPosition", initialSlotPosition)("slotOffset", slotOffset)("containerFactorScale", containerFactorScale)(
      "showOnStart", showOnStart);
}

void ItemsScreen::awake() {
  InventoryScreen::awake();
  // Without a UiElement the height stays 0, and so does the height TryGenerateSlots gives the
  // container.
  if (auto* element = gameObject().getComponent<ek::UiElement>()) initialScaleY = element->size.y;
}

void ItemsScreen::start() {
  if (showOnStart) ShowScreen();
}

void ItemsScreen::AfterShowScreen() {
  // This makes blank rows with their indexes; the next call puts the items on them. On later shows
  // the first step may do nothing, but the contents are still refreshed.
  TryGenerateSlots();
  UpdateItemsView();
}

std::vector<SlotData> ItemsScreen::sourceSlots() {
  StoreInventoryRepository* store = StoreInventoryRepository::instance();
  ek::SerialList<SlotData>* list = store ? store->GetSlots(itemType) : nullptr;
  return list ? list->items() : std::vector<SlotData>{};
}

void ItemsScreen::TryGenerateSlots() {
  if (rowsMade_ && !forceGenerateSlots) return;
  rowsMade_ = true;
  slots = sourceSlots();
  for (const auto& row : slotViews)
    if (SlotView* view = row.get()) world().destroy(&view->gameObject());
  slotViews.clear();
  ek::UiElement* parent = container.get();
  if (!parent) return;
  // A page height of 100 with factor 1 and 3 slots gives 300; an empty list gives 0.
  parent->size.y = initialScaleY * containerFactorScale * static_cast<float>(slots.size());
  for (std::size_t i = 0; i < slots.size(); ++i) {
    ek::GameObject* row = world().instantiate(slotPrefab);
    if (!row) return;  // logged by the loader
    row->transform().setParent(&parent->transform(), false);
    // With the default step of -44 and a starting y of 0, the rows sit at 0, -44 and -88.
    row->transform().setLocalPosition(
        {slotOffset.x, initialSlotPosition.y + slotOffset.y * static_cast<float>(i), 0});
    SlotView* view = row->getComponent<SlotView>();
    if (view) view->slotIndex = static_cast<int>(i);
    // A row without a SlotView still adds an empty handle, so later rows keep their index.
    slotViews.emplace_back(view);
  }
  if (FocusScroller* scroller = gameObject().getComponentInChildren<FocusScroller>()) scroller->ScrollToTop();
}

void ItemsScreen::UpdateItemsView() {
  std::vector<SlotData> fresh = sourceSlots();
  // Before the first show no rows are made, only slots is refreshed. Afterwards a changed length,
  // such as 4 slots against 3 rows, forces a rebuild.
  if (rowsMade_ && fresh.size() != slotViews.size()) {
    // The flag is raised just to pass the guard in TryGenerateSlots, then put back so that later
    // shows follow the page's own setting.
    bool force = forceGenerateSlots;
    forceGenerateSlots = true;
    TryGenerateSlots();
    forceGenerateSlots = force;
  }
  // Must come before the loop: each row is handed the address of its entry in slots.
  slots = std::move(fresh);
  for (std::size_t i = 0; i < slots.size() && i < slotViews.size(); ++i)
    if (SlotView* view = slotViews[i].get()) view->ShowSlot(&slots[i], this);
}

void ItemsScreen::UseItem(ItemObject& /*item*/, int /*slotIndex*/) {}

void ItemsScreen::report(nlohmann::json& entry) const {
  nlohmann::json list = nlohmann::json::array();
  for (const SlotData& s : slots) list.push_back({{"item", ek::enumName(s.itemId)}, {"count", s.itemsNumber}});
  entry["itemsScreen"] = {{"itemType", ek::enumName(itemType)}, {"slots", list}};
}

std::vector<SlotData> HeroItemsScreen::sourceSlots() {
  HeroInventoryRepository* hero = HeroInventoryRepository::instance();
  if (!hero) return {};
  std::vector<SlotData> out;
  // Empty slots are left out, so a row's index here can differ from the slot's place in the hero's
  // inventory.
  for (SlotData* slot : hero->currentInventory().itemsAcquired.GetSlots(itemType))
    if (!slot->GetIsEmpty()) out.push_back(*slot);
  return out;
}

std::vector<SlotData> EquippedPotionsScreen::sourceSlots() {
  HeroInventoryRepository* hero = HeroInventoryRepository::instance();
  // Empty potion slots stay in the list, so a row's index is also its potion slot's index, as
  // RemovePotion needs.
  return hero ? hero->currentInventory().equipedPotions.slots().items() : std::vector<SlotData>{};
}

void EquippedPotionsScreen::UseItem(ItemObject& item, int slotIndex) {
  // A potion that could not be used stays in its slot.
  if (!UseOnHero(item)) return;
  if (HeroInventoryRepository* hero = HeroInventoryRepository::instance()) hero->RemovePotion(slotIndex, &item);
}

}  // namespace InventorySystem
