/*
 * Keeps the store overlay's singleton, its showingInventory flag and its header text, and leaves
 * opening, closing and the close button to InventoryOverlay.
 */
#include "game/localisation/localisation.h"
#include "game/ui/inventory_ui.h"

#include "engine/core/singleton.h"
#include "game/inventory/item_object.h"

namespace InventorySystem {

InventoryUI* InventoryUI::instance() { return ek::singletonInstance<InventoryUI>(); }
InventoryUI* InventoryUI::existing() { return ek::registeredSingleton<InventoryUI>(); }

void InventoryUI::declareFields(ek::Fields& f) {
  InventoryOverlay::declareFields(f);
  f("heroText", heroText);
}

void InventoryUI::awake() {
  ek::claimSingleton(this);
  showingInventory = true;
  bindCanvas("InventoryUI");
}

void InventoryUI::update() {
  InventoryOverlay::update();
  // Follows the base update, so a close by button in this frame clears the flag in the same frame.
  // A close by message shows in isOpen() at once and here at the next update.
  if (!isOpen()) showingInventory = false;
  if (ek::Text* text = heroText.get())
    text->text = tr("inventory.hero", {std::to_string(heroLevelNow()), std::to_string(heroSoulsNow())});
}

void InventoryUI::report(nlohmann::json& entry) const {
  entry["inventoryUI"] = {{"showingInventory", showingInventory}, {"open", isOpen()}};
}

}  // namespace InventorySystem
