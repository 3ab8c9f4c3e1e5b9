#pragma once
// Told after every change of the hero's inventory (which is saved before).

namespace InventorySystem {

class HeroInventoryRepositoryReporter {
 public:
  virtual ~HeroInventoryRepositoryReporter() = default;
  virtual void OnHeroInventoryUpdated() = 0;
};

}  // namespace InventorySystem
