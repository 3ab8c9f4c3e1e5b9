/*
 * Holds the store's inventory and creates it on first access, preferring a record from the save
 * system over the default store.
 */
#include "game/inventory/store_inventory_repository.h"

#include "engine/core/singleton.h"
#include "game/persistence/save_system.h"

namespace InventorySystem {

StoreInventoryRepository* StoreInventoryRepository::instance() { return ek::singletonInstance<StoreInventoryRepository>(); }

void StoreInventoryRepository::awake() { ek::claimSingleton(this); }

StoreInventoryData& StoreInventoryRepository::currentInventory() {
  // Later calls skip this and return the same object, so changes made through the reference
  // persist.
  if (!inventory_) {
    SaveSystem* save = SaveSystem::instance();
    std::optional<StoreInventoryData> stored = save ? save->LoadStoreInventory() : std::nullopt;
    inventory_ = stored ? std::move(*stored) : StoreInventoryData::BuildDefaultStore();
  }
  return *inventory_;
}

}  // namespace InventorySystem
