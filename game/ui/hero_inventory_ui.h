#pragma once
// The hero's own inventory overlay, opened from play: what it holds in its hands, its
// potion slots and everything it has bought. Items are put to use through the item pop-up.

#include "game/ui/inventory_overlay.h"

namespace InventorySystem {

class HeroInventoryUI : public InventoryOverlay {
  EK_COMPONENT(HeroInventoryUI)
 public:
  static constexpr const char* kTemplatePath = "UI/Screens/HeroInventoryUI";
  static HeroInventoryUI* instance();
  static HeroInventoryUI* existing();

  void awake() override;
  void report(nlohmann::json& entry) const override { entry["heroInventoryUI"] = {{"open", isOpen()}}; }
};

}  // namespace InventorySystem
