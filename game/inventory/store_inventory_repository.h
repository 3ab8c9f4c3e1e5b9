#pragma once
// The store: every potion, melee weapon, spell, rig and shield of the catalogue on sale.
// Prices and level requirements are the definitions' own; the store screens buy, equip and
// upgrade through the items.

#include <optional>

#include "engine/core/component.h"
#include "game/inventory/store_inventory_data.h"

namespace InventorySystem {

/// Told when an item collection changed.
class IItemsCollectionReporter {
 public:
  virtual ~IItemsCollectionReporter() = default;
  virtual void RepositoryWasUpdated() = 0;
};

class StoreInventoryRepository : public ek::Component, public IItemsCollectionReporter {
  EK_COMPONENT(StoreInventoryRepository)
 public:
  static constexpr const char* kTemplatePath = "Inventory/Repository/StoreInventoryRepository";
  static StoreInventoryRepository* instance();

  /// The stored store record when one exists (the game never writes one), else the default
  /// store; built once per run.
  StoreInventoryData& currentInventory();
  /// The slots of a kind on sale, or null.
  ek::SerialList<SlotData>* GetSlots(ItemType itemType) { return currentInventory().GetSlots(itemType); }
  void RepositoryWasUpdated() override {}

  void awake() override;

 private:
  std::optional<StoreInventoryData> inventory_;
};

}  // namespace InventorySystem
