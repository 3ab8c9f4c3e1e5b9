/*
 * Switches between inventory tabs by broadcasting one click to all of them. OnClick marks the
 * clicked tab and locks further clicks, then each tab runs its own switchScreen: the clicked one
 * shows its page, the one that was active hides its own, and the rest only refresh their icon. The
 * clicked tab lifts the shared lock once its page's routine has finished.
 */
#include "game/ui/inventory_button.h"

#include "engine/core/world.h"
#include "game/audio/sfx.h"
#include "game/localisation/localisation.h"

ek::Handle<InventoryButton> InventoryButton::activeButton;
bool InventoryButton::changingScreen = false;

void InventoryButton::declareFields(ek::Fields& f) {
  f("titleScreen", titleScreen)("titleText", titleText)("iconImage", iconImage)("isActive", isActive)(
      "activeColor", activeColor)("inactiveColor", inactiveColor)("storeScreen", storeScreen)(
      "clickButtonSfx", clickButtonSfx);
}

// While a clicked tab is remembered, it alone starts active, whatever isActive was set to;
// otherwise the field's own value stands.
void InventoryButton::start() {
  // A new overlay starts with no tab clicked and no switch running.
  if (!activeButton) changingScreen = false;
  else isActive = activeButton.get() == this;
  UpdateImage();
  InventoryScreen* page = storeScreen.get();
  if (!page) return;
  if (isActive) {
    page->gameObject().setActive(true);
    if (titleScreen) titleScreen->text = tr(titleText);
    page->ShowScreen();
  } else {
    page->HideScreen();
  }
}

bool InventoryButton::onMessage(std::string_view name, const ek::MessageArg& /*arg*/) {
  if (name != "OnClick") return false;
  OnClick();
  return true;
}

void InventoryButton::OnClick() {
  if (isActive || changingScreen) return;
  PlaySfx(clickButtonSfx);
  changingScreen = true;
  // Must be set before the broadcast, since switchScreen tells the clicked tab from the old one by
  // this flag.
  clickedButton = true;
  activeButton = this;
  world().broadcast<InventoryButtonReporter>([](InventoryButtonReporter& tab) { tab.OnClickedButton(); });
}

void InventoryButton::OnClickedButton() { startRoutine(switchScreen()); }

ek::Routine InventoryButton::switchScreen() {
  InventoryScreen* page = storeScreen.get();
  if (clickedButton) {
    isActive = true;
    if (titleScreen) titleScreen->text = tr(titleText);
    if (page) {
      page->gameObject().setActive(true);
      ek::RoutineRef shown = page->ShowScreen();
      co_await shown;
    }
    changingScreen = false;
  } else if (isActive) {
    if (page) {
      page->gameObject().setActive(true);
      ek::RoutineRef hidden = page->HideScreen();
      co_await hidden;
    }
    // Cleared only after the page is hidden, so the old tab's icon keeps its active colour until
    // then.
    isActive = false;
  }
  UpdateImage();
  clickedButton = false;
}

void InventoryButton::UpdateImage() {
  if (ek::Image* icon = iconImage.get()) icon->color = isActive ? activeColor : inactiveColor;
}

void InventoryButton::report(nlohmann::json& entry) const {
  entry["inventoryButton"] = {{"title", titleText}, {"isActive", isActive}};
}
