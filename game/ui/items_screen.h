#pragma once
// Item pages: one row per slot of a list, refreshed after every purchase and every change
// of the hero's inventory. The store pages list the store's slots of one kind; the hero's
// pages list its acquired items and its potion slots.

#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/ui/ui_element.h"
#include "game/inventory/hero_inventory_repository_reporter.h"
#include "game/inventory/slot_data.h"
#include "game/inventory/store_inventory_repository.h"
#include "game/ui/inventory_screen.h"

namespace InventorySystem {

class SlotView;

class ItemsScreen : public InventoryScreen, public IItemsCollectionReporter, public HeroInventoryRepositoryReporter {
  EK_COMPONENT(ItemsScreen)
 public:
  ItemType itemType = ItemType::All;
  /// Rebuild the rows on every show (for lists whose length changes).
  bool forceGenerateSlots = false;
  /// The row template.
  std::string slotPrefab;
  /// The rows' parent, resized to hold them.
  ek::Handle<ek::UiElement> container;
  ek::Vec2 initialSlotPosition;
  /// x: the rows' x; y: the step from one row to the next (negative runs down).
  ek::Vec2 slotOffset{0, -44};
  float containerFactorScale = 1;
  /// Shown as soon as the page starts (pages without a tab).
  bool showOnStart = false;
  /// The slots shown, and their rows.
  std::vector<SlotData> slots;
  std::vector<ek::Handle<SlotView>> slotViews;
  /// The page's own height, taken when created.
  float initialScaleY = 0;
  std::string log;

  void AfterShowScreen() override;
  void TryGenerateSlots();
  /// Shows each slot on its row (rebuilding the rows when the list's length changed).
  void UpdateItemsView();
  void RepositoryWasUpdated() override { UpdateItemsView(); }
  void OnHeroInventoryUpdated() override { UpdateItemsView(); }
  /// A row's item was used. The store's pages do nothing with it.
  virtual void UseItem(ItemObject& item, int slotIndex);

  void declareFields(ek::Fields& f) override;
  void awake() override;
  void start() override;
  void report(nlohmann::json& entry) const override;

 protected:
  /// The slots this page lists.
  virtual std::vector<SlotData> sourceSlots();

 private:
  /// The rows were made once (the page has been shown).
  bool rowsMade_ = false;
};

/// The hero's acquired items of the page's kind (All: every one).
class HeroItemsScreen : public ItemsScreen {
  EK_COMPONENT(HeroItemsScreen)
 protected:
  std::vector<SlotData> sourceSlots() override;
};

/// The hero's three potion slots, ready for use in play: using one drinks a piece, which
/// refills the bar the potion names.
class EquippedPotionsScreen : public ItemsScreen {
  EK_COMPONENT(EquippedPotionsScreen)
 public:
  void UseItem(ItemObject& item, int slotIndex) override;

 protected:
  std::vector<SlotData> sourceSlots() override;
};

}  // namespace InventorySystem
