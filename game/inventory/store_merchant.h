#pragma once
// A merchant in a floor: while the hero stands by it, pushing up opens the store. A hint
// over the merchant shows while the hero is near.

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/math.h"

namespace InventorySystem {

class StoreMerchant : public ek::Component {
  EK_COMPONENT(StoreMerchant)
 public:
  /// How far from the merchant the hero may stand, world units on each axis.
  ek::Vec2 reach{1.5f, 1.5f};
  /// Shown while the hero is near (optional).
  ek::Handle<ek::GameObject> hint;

  /// The hero is near enough to trade.
  bool heroIsNear() const;

  void declareFields(ek::Fields& f) override { f("reach", reach)("hint", hint); }
  void update() override;
  void report(nlohmann::json& entry) const override { entry["storeMerchant"] = {{"heroIsNear", heroIsNear()}}; }

 private:
  float lastVertical_ = 0;
};

}  // namespace InventorySystem
