/*
 * Runs the two flows a save slot can start, creating a game and continuing one, and writes the
 * slot's texts from the save system. readSlot fills gameData when the item awakes, and that
 * optional decides what the row says, whether a press may continue, and whether a new game must
 * ask first. SelectItem picks the flow from the screen's mode and sets chosen_ before starting a
 * routine, so one item starts at most one flow. Both routines report progress to SlotsScreen,
 * wait, ask for a scene and then have the screen hide itself.
 */
#include "game/localisation/localisation.h"
#include "game/ui/slot_item_ui.h"

#include <cmath>
#include <cstdio>

#include "game/audio/sfx.h"
#include "game/flow/scene_helper.h"
#include "game/persistence/save_file.h"
#include "game/persistence/save_system.h"
#include "game/ui/dialog_ui.h"
#include "game/ui/slots_screen.h"

void SlotItemUI::declareFields(ek::Fields& f) {
  f("slotId", slotId)("clickSfx", clickSfx)("slotNameText", slotNameText)("gameInfoText", gameInfoText)("selectButton",
                                                                                                         selectButton);
}

void SlotItemUI::report(nlohmann::json& entry) const {
  entry["slotItem"] = {{"slotId", ek::enumName(slotId)}, {"info", gameInfoText ? gameInfoText->text : ""}};
}

bool SlotItemUI::onMessage(std::string_view name, const ek::MessageArg& /*arg*/) {
  if (name != "SelectItem") return false;
  SelectItem();
  return true;
}

void SlotItemUI::awake() { readSlot(); }

// Runs again after CreateGame, so the row and gameData follow what the save system returns,
// whether or not the write succeeded.
void SlotItemUI::readSlot() {
  SaveSystem* save = SaveSystem::instance();
  // Without a save system the slot counts as free.
  gameData = save ? save->LoadGameData(slotId) : std::nullopt;
  if (ek::Text* name = slotNameText.get()) name->text = tr("slots.name", {std::to_string(static_cast<int>(slotId))});
  if (gameData) PutInfoItem();
  else if (ek::Text* info = gameInfoText.get()) info->text = tr("slots.empty");
}

std::string SlotItemUI::FormatPlayTime(float seconds) {
  // Zero, negative and NaN times fail the test and give 00:00. 125.9 floors to 125, then 125 / 60
  // = 2 and 125 % 60 = 5 make 02:05; from 6000 s on the minutes take a third digit.
  long long whole = seconds > 0 ? static_cast<long long>(std::floor(seconds)) : 0;
  char text[32];
  std::snprintf(text, sizeof text, "%02lld:%02lld", whole / 60, whole % 60);
  return text;
}

void SlotItemUI::PutInfoItem() {
  ek::Text* info = gameInfoText.get();
  if (!info || !gameData) return;
  info->text = tr("slots.info", {FormatPlayTime(gameData->timePlaying), std::to_string(gameData->deathsNumber),
                                 ek::enumName(gameData->currentSceneId)});
}

void SlotItemUI::DisableSlot() {
  if (ek::Button* button = selectButton.get()) button->interactable = false;
}

void SlotItemUI::SelectItem() {
  SlotsScreen* screen = SlotsScreen::instance();
  if (chosen_ || !screen) return;
  bool create = screen->IsNewGame();
  if (!create && !gameData) return;  // nothing saved here to continue
  PlaySfx(clickSfx);
  if (!create) {
    chosen_ = true;
    startRoutine(LoadGame());
    return;
  }
  if (!gameData) {
    chosen_ = true;
    startRoutine(CreateGame());
    return;
  }
  // A game is saved here: a new one would wipe it, so the player confirms first.
  DialogUI* dialog = DialogUI::Builder();
  if (!dialog) return;
  ek::Handle<DialogUI> handle = dialog;
  // The answer may come after either object is gone, so the callbacks hold handles and look them
  // up when pressed.
  ek::Handle<SlotItemUI> self = this;
  dialog->SetMessage(tr("dialog.overwrite.message", {std::to_string(static_cast<int>(slotId))}))
      ->SetTitle(tr("dialog.overwrite.title"))
      ->SetDialogType(DialogType::YesNo)
      ->SetPositiveButton(tr("dialog.yes"), [handle, self] {
        if (DialogUI* d = handle.get()) d->HideDialog();
        SlotItemUI* slot = self.get();
        // chosen_ stays false while the question is open, so a second press could ask again; this
        // check lets only the first confirmation start a game.
        if (!slot || slot->chosen_) return;
        slot->chosen_ = true;
        slot->startRoutine(slot->CreateGame());
      })
      ->SetNegativeButton(tr("dialog.no"), [handle] {
        if (DialogUI* d = handle.get()) d->HideDialog();
      });
  dialog->ShowDialog();
}

ek::Routine SlotItemUI::CreateGame() {
  SaveSystem* save = SaveSystem::instance();
  if (!save) co_return;
  save->SetCurrentSlot(slotId);
  if (SlotsScreen* screen = SlotsScreen::instance()) screen->OnCreatingSlot();
  co_await ek::Wait(kCreateWaitSeconds);

  GameData fresh;
  // Fetched again because the save system may have gone during the wait.
  if ((save = SaveSystem::instance())) {
    try {
      save->ResetSlot(slotId, fresh);  // the slot's files go and the new record comes in one step
    } catch (const SaveFileError& e) {
      save->ReportWriteFailure(e);  // the game still starts; the slot keeps what it held
    }
  }
  readSlot();
  co_await ek::Wait(kCreatedWaitSeconds);

  // The scene comes from the new record, since gameData may still describe the old game after a
  // failed write.
  if (SceneHelper* loader = SceneHelper::instance()) loader->LoadScene(fresh.currentSceneId);
  if (SlotsScreen* screen = SlotsScreen::instance()) screen->HideScreen();
}

ek::Routine SlotItemUI::LoadGame() {
  if (SlotsScreen* screen = SlotsScreen::instance()) screen->OnLoading();
  co_await ek::Wait(kLoadWaitSeconds);
  SaveSystem* save = SaveSystem::instance();
  if (save) save->SetCurrentSlot(slotId);
  SceneId scene = gameData ? gameData->currentSceneId : SceneId::Floor1;
  if (SceneHelper* loader = SceneHelper::instance()) loader->LoadScene(scene);
  if (SlotsScreen* screen = SlotsScreen::instance()) screen->HideScreen();
}
