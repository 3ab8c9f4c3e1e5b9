/*
 * Sets the slot screen up for creating or loading, locks it once a slot is chosen, and removes it
 * after a fade-out. ShowScreen stores the mode that each SlotItemUI later asks for through
 * IsNewGame. When an item starts its flow it calls back here, which shows the progress text and
 * disables the buttons; at the end it calls HideScreen. Both ways out share leaving_, so only the
 * first one requested runs.
 */
#include "game/localisation/localisation.h"
#include "game/ui/slots_screen.h"

#include "engine/core/singleton.h"
#include "engine/render/camera.h"
#include "engine/ui/canvas.h"
#include "game/ui/dialog_ui.h"
#include "game/ui/main_screen.h"
#include "game/ui/slot_item_ui.h"

SlotsScreen* SlotsScreen::instance() { return ek::singletonInstance<SlotsScreen>(); }

void SlotsScreen::declareFields(ek::Fields& f) {
  f("canvasFadeEffect", canvasFadeEffect)("slotHeaderText", slotHeaderText)("slotsUI", slotsUI)("backButton", backButton)(
      "newGame", newGame);
}

void SlotsScreen::report(nlohmann::json& entry) const {
  entry["slotsScreen"] = {{"newGame", newGame}, {"header", slotHeaderText ? slotHeaderText->text : ""}};
}

void SlotsScreen::awake() {
  if (!canvasFadeEffect) canvasFadeEffect = gameObject().getComponentInChildren<CanvasFadeEffect>(true);
  // Starts hidden; ShowScreen fades it in once the mode is known.
  if (CanvasFadeEffect* fade = canvasFadeEffect.get()) fade->Hide();
  UpdateMainCamera();
}

bool SlotsScreen::onMessage(std::string_view name, const ek::MessageArg& /*arg*/) {
  if (name != "ReturnToMainScreen") return false;
  ReturnToMainScreen();
  return true;
}

void SlotsScreen::UpdateMainCamera() {
  ek::Canvas* canvas = gameObject().getComponentInChildren<ek::Canvas>(true);
  // A camera already assigned to the canvas is kept.
  if (canvas && !canvas->worldCamera) canvas->worldCamera = ek::Camera::main();
}

// The slots must have been read before this call, because load mode enables a button only where
// gameData is set.
void SlotsScreen::ShowScreen(bool newGameMode) {
  newGame = newGameMode;
  if (ek::Text* header = slotHeaderText.get()) header->text = tr(newGame ? "slots.create" : "slots.load");
  // An empty slot has nothing to continue: in load mode it cannot be pressed.
  for (const auto& item : slotsUI)
    if (SlotItemUI* slot = item.get(); slot && slot->selectButton) slot->selectButton->interactable = newGame || slot->gameData;
  if (CanvasFadeEffect* fade = canvasFadeEffect.get()) fade->FadeIn();
}

void SlotsScreen::HideScreen() {
  if (leaving_) return;
  // Set before the routine starts and never cleared, since the screen is destroyed at the end; a
  // second request during the fade is ignored.
  leaving_ = true;
  startRoutine(_HideScreen());
}

void SlotsScreen::stopFades() {
  // A fade-in still running would fight the fade-out step for step; only the newest runs.
  if (CanvasFadeEffect* fade = canvasFadeEffect.get()) fade->stopAllRoutines();
}

ek::Routine SlotsScreen::_HideScreen() {
  stopFades();
  if (CanvasFadeEffect* fade = canvasFadeEffect.get()) co_await fade->_FadeOut();
  // Destroying the object comes last because this routine runs on a component of it.
  world().destroy(&gameObject());
}

void SlotsScreen::ReturnToMainScreen() {
  if (leaving_) return;
  leaving_ = true;
  startRoutine(_ReturnToMainScreen());
}

ek::Routine SlotsScreen::_ReturnToMainScreen() {
  stopFades();
  if (CanvasFadeEffect* fade = canvasFadeEffect.get()) co_await fade->_FadeOut();
  // The menu is brought up before this screen goes, and only after the fade-out has finished.
  if (MainScreen* menu = MainScreen::instance()) menu->ShowScreen();
  world().destroy(&gameObject());
}

void SlotsScreen::DisableSlots() {
  for (const auto& item : slotsUI)
    if (SlotItemUI* slot = item.get()) slot->DisableSlot();
  if (ek::Button* back = backButton.get()) back->interactable = false;
}

// The term is a localisation key, translated once so header and message box show the same text.
// The box gets no buttons here, and disabling the slots keeps a second choice from starting.
void SlotsScreen::showProgress(const std::string& term) {
  const std::string text = tr(term);
  if (ek::Text* header = slotHeaderText.get()) header->text = text;
  if (DialogUI* dialog = DialogUI::Builder()) {
    dialog->SetMessage(text)->SetDialogType(DialogType::SimpleMessage);
    dialog->ShowDialog();
  }
  DisableSlots();
}
