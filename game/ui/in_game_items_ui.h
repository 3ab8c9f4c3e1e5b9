#pragma once
// The row of the hero's potion slots shown in play, under the HUD: each slot is used with its
// key (or a click or touch) and then shows its cool-down; a bag button opens the hero's
// inventory. Hidden outside play.

#include "engine/core/component.h"
#include "game/ui/items_screen.h"

namespace InventorySystem {

class InGameItemsUI : public ek::Component {
  EK_COMPONENT(InGameItemsUI)
 public:
  static constexpr const char* kTemplatePath = "UI/Screens/InGameItemsUI";
  static InGameItemsUI* instance();

  /// The page of potion slots.
  ek::Handle<EquippedPotionsScreen> potionsScreen;

  /// Uses the potion slot at `index` as its row's click would.
  void UseSlot(int index);

  void declareFields(ek::Fields& f) override { f("potionsScreen", potionsScreen); }
  void awake() override;
  void update() override;
  bool onMessage(std::string_view name, const ek::MessageArg& arg) override;
};

/// The hero's keys for its items: "Inventory" opens and closes the hero's inventory, "Item1"
/// to "Item3" use the potion slots. Puts the in-game row on screen.
class InventoryShortcut : public ek::Component {
  EK_COMPONENT(InventoryShortcut)
 public:
  void start() override;
  void update() override;
};

}  // namespace InventorySystem
