#pragma once
// A world with the repo's item tables and an empty scene, the save slot under the test's own
// folder, and a way to restart the game on the same save folder.

#include "engine/core/singleton.h"
#include "game/inventory/hero_inventory_repository.h"
#include "game/inventory/inventory_repository.h"
#include "game/inventory/store_inventory_repository.h"
#include "game/persistence/save_system.h"
#include "support/world_fixture.h"

namespace ektest {

class InventoryFixture : public WorldFixture {
 protected:
  InventoryFixture() { loadScene("Empty", {{"objects", nlohmann::json::array()}}); }

  /// A new run of the game on the same save folder.
  void restart() {
    ek::WorldOptions options = world->options();
    world.reset();
    world = std::make_unique<ek::World>(options);
    registerGameComponents(world->registry());
    ek::addEngineSystems(*world);
    loadScene("Empty", {{"objects", nlohmann::json::array()}});
  }

  InventorySystem::InventoryRepository& catalogue() { return *InventorySystem::InventoryRepository::instance(); }
  InventorySystem::HeroInventoryRepository& hero() { return *InventorySystem::HeroInventoryRepository::instance(); }
  SaveSystem& save() { return *SaveSystem::instance(); }
  template <class T = InventorySystem::ItemObject>
  T& item(InventorySystem::ItemId id) {
    T* found = catalogue().GetItem<T>(id);
    if (!found) throw std::runtime_error("no such item in the catalogue: " + ek::enumName(id));
    return *found;
  }
};

}  // namespace ektest
