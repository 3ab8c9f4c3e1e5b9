#pragma once
// The store overlay: tabs for each kind of item on sale and for the hero's status, opened
// at a merchant. The header shows the hero's level and souls.

#include "engine/ui/text.h"
#include "game/ui/inventory_overlay.h"

namespace InventorySystem {

class InventoryUI : public InventoryOverlay {
  EK_COMPONENT(InventoryUI)
 public:
  static constexpr const char* kTemplatePath = "UI/Screens/InventoryUI";
  static InventoryUI* instance();
  /// The overlay when one exists, without making one.
  static InventoryUI* existing();

  bool showingInventory = false;
  /// "Level 3   Souls 120".
  ek::Handle<ek::Text> heroText;

  void declareFields(ek::Fields& f) override;
  void awake() override;
  void update() override;
  void report(nlohmann::json& entry) const override;
};

}  // namespace InventorySystem
