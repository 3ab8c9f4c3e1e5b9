/*
 * Registers the hero's inventory overlay as a singleton and hides its canvas on awake, so that it
 * stays out of sight until it is shown.
 */
#include "game/ui/hero_inventory_ui.h"

#include "engine/core/singleton.h"

namespace InventorySystem {

HeroInventoryUI* HeroInventoryUI::instance() { return ek::singletonInstance<HeroInventoryUI>(); }
HeroInventoryUI* HeroInventoryUI::existing() { return ek::registeredSingleton<HeroInventoryUI>(); }

void HeroInventoryUI::awake() {
  ek::claimSingleton(this);
  bindCanvas("HeroInventoryUI");
  if (CanvasFadeEffect* fade = canvasFadeEffect.get()) fade->Hide();
}

}  // namespace InventorySystem
