/*
 * Shows, hides and finally destroys the overlay, with open_ deciding which requests count.
 * ShowScreen sets the flag, starts the fade and takes the time hold. HideScreen clears it,
 * releases the hold and leaves the fade-out and destruction to the _HideScreen routine. Messages
 * and the close button end in these same two methods.
 */
#include "game/ui/inventory_overlay.h"

#include "engine/core/world.h"
#include "engine/input/input.h"
#include "engine/ui/canvas.h"
#include "game/audio/sfx.h"
#include "game/ui/dialog_ui.h"
#include "game/ui/dialogue_item.h"

namespace {
constexpr const char* kCloseButton = "Cancel";
}  // namespace

void InventoryOverlay::declareFields(ek::Fields& f) {
  f("canvasFadeEffect", canvasFadeEffect)("showScreenSfx", showScreenSfx)("hideScreenSfx", hideScreenSfx);
}

void InventoryOverlay::bindCanvas(const char* sortingLayer) {
  if (!canvasFadeEffect) canvasFadeEffect = gameObject().getComponentInChildren<CanvasFadeEffect>(true);
  auto* canvas = gameObject().getComponent<ek::Canvas>();
  // A canvas that already has a camera keeps its sorting layer too.
  if (!canvas || canvas->worldCamera) return;
  canvas->worldCamera = ek::Camera::main();
  canvas->sortingLayer = sortingLayer;
}

bool InventoryOverlay::onMessage(std::string_view name, const ek::MessageArg& /*arg*/) {
  if (name == "HideScreen") HideScreen();
  else if (name == "ShowScreen") ShowScreen();
  else return false;
  return true;
}

void InventoryOverlay::ShowScreen() {
  open_ = true;
  stopAllRoutines();  // a closing overlay opened again stays
  if (CanvasFadeEffect* fade = canvasFadeEffect.get()) {
    fade->stopAllRoutines();
    // _HideScreen may have switched this off before it was stopped, and the reopened overlay would
    // then ignore its buttons.
    if (fade->canvasGroup) fade->canvasGroup->interactable = true;
    fade->Hide();
    fade->FadeIn();
  }
  PlaySfx(showScreenSfx);
  hold_.Hold(world());
}

void InventoryOverlay::HideScreen() {
  // Makes a repeated hide harmless: one release, one sound and one destroying routine for each
  // show.
  if (!open_) return;
  open_ = false;
  hold_.Release();
  startRoutine(_HideScreen());
  PlaySfx(hideScreenSfx);
}

ek::Routine InventoryOverlay::_HideScreen() {
  if (CanvasFadeEffect* fade = canvasFadeEffect.get()) {
    if (fade->canvasGroup) fade->canvasGroup->interactable = false;
    co_await fade->_FadeOut();
  }
  // Reached without waiting when there is no fade effect.
  world().destroy(&gameObject());
}

void InventoryOverlay::update() {
  if (!open_) return;
  ek::Input* input = ek::Input::current();
  if (!input || !input->getButtonDown(kCloseButton)) return;
  // "Cancel" belongs to a message box or pop-up open over the overlay.
  if (world().findObjectOfType<DialogUI>() || DialogueItem::existing()) return;
  HideScreen();
}
