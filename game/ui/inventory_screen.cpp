/*
 * Runs a page's fades as routines: input is switched first, then the fade is awaited, and a shown
 * page fills itself through AfterShowScreen.
 */
#include "game/ui/inventory_screen.h"

#include "engine/core/game_object.h"

void InventoryScreen::awake() {
  if (!canvasFadeEffect) canvasFadeEffect = gameObject().getComponent<CanvasFadeEffect>();
}

ek::RoutineRef InventoryScreen::ShowScreen() {
  if (!gameObject().activeInHierarchy()) return {};
  return startRoutine(ShowScreenAsync());
}

ek::RoutineRef InventoryScreen::HideScreen() {
  if (!gameObject().activeInHierarchy()) return {};
  return startRoutine(HideScreenAsync());
}

void InventoryScreen::takeInput(bool take) {
  CanvasFadeEffect* fade = canvasFadeEffect.get();
  // Both flags change together; without a fade effect or canvas group nothing happens.
  if (ek::CanvasGroup* group = fade ? fade->canvasGroup.get() : nullptr) group->interactable = group->blocksRaycasts = take;
}

ek::Routine InventoryScreen::ShowScreenAsync() {
  takeInput(true);
  if (CanvasFadeEffect* fade = canvasFadeEffect.get()) co_await fade->_FadeIn();
  AfterShowScreen();
}

ek::Routine InventoryScreen::HideScreenAsync() {
  // Input goes off before the fade, so a page on its way out takes no more clicks.
  takeInput(false);
  if (CanvasFadeEffect* fade = canvasFadeEffect.get()) co_await fade->_FadeOut();
}
