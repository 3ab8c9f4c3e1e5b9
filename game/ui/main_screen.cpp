/*
 * Runs the title menu from its delayed fade-in to the choice that ends it. start() reads the saved
 * state to set the Continue button and the scene, and the buttons then arrive as messages in
 * onMessage. New Game and Continue stop any running fade and start a routine that fades the menu
 * out, opens the slot screen or loads the scene, and destroys this object last. Exit and the
 * settings open on top of the menu and leave it alive.
 */
#include "game/localisation/localisation.h"
#include "game/ui/main_screen.h"

#include "engine/core/singleton.h"
#include "engine/render/camera.h"
#include "engine/ui/canvas.h"
#include "game/audio/audio_manager.h"
#include "game/audio/sfx.h"
#include "game/flow/scene_helper.h"
#include "game/persistence/save_system.h"
#include "game/services/play_services_controller.h"
#include "game/ui/dialog_ui.h"
#include "game/ui/settings_screen.h"
#include "game/ui/slots_screen.h"

MainScreen* MainScreen::instance() { return ek::singletonInstance<MainScreen>(); }

void MainScreen::declareFields(ek::Fields& f) {
  f("music", music)("clickSfx", clickSfx)("continueButton", continueButton)("currentLevel", currentLevel)(
      "canvasFadeEffect", canvasFadeEffect)("active", active);
}

void MainScreen::report(nlohmann::json& entry) const {
  entry["mainScreen"] = {{"active", active},
                         {"currentLevel", ek::enumName(currentLevel)},
                         {"continueShown", continueButton && continueButton->activeSelf()}};
}

void MainScreen::awake() {
  if (!canvasFadeEffect) canvasFadeEffect = gameObject().getComponentInChildren<CanvasFadeEffect>(true);
  // Hidden at once, so that the menu does not show during the delay before _Appear fades it in.
  if (CanvasFadeEffect* fade = canvasFadeEffect.get()) fade->Hide();
}

void MainScreen::start() {
  SaveSystem* save = SaveSystem::instance();
  currentLevel = save ? save->LoadCurrentScene() : SceneId::Floor1;
  bool saved = save && save->HasGamesSaved();
  // The scene read above counts only when a game is saved; otherwise play begins on the first
  // floor.
  if (!saved) currentLevel = SceneId::Floor1;
  if (ek::GameObject* button = continueButton.get()) button->setActive(saved);
  active = true;
  if (AudioManager* audio = AudioManager::instance()) audio->PlayMusic(music);
  UpdateMainCamera();
  startRoutine(_Appear());
}

bool MainScreen::onMessage(std::string_view name, const ek::MessageArg& /*arg*/) {
  if (name == "NewGame") NewGame();
  else if (name == "ContinueGame") ContinueGame();
  else if (name == "ExitGame") ExitGame();
  else if (name == "ShowLeaderBoard") ShowLeaderBoard();
  else if (name == "ShowAchievements") ShowAchievements();
  else if (name == "ShowSettings") ShowSettings();
  else return false;
  // True means that the name is known, even if the handler ignored the press because a choice had
  // already been made.
  return true;
}

void MainScreen::playClick() const {
  PlaySfx(clickSfx);
}

ek::Routine MainScreen::_Appear() {
  co_await ek::Wait(kShowDelaySeconds);
  if (CanvasFadeEffect* fade = canvasFadeEffect.get()) co_await fade->_FadeIn();
}

void MainScreen::stopFades() {
  // A fade-in still running would fight the fade-out step for step; only the newest runs.
  stopAllRoutines();
  // Covers a fade that runs on the fader itself, such as the one ShowScreen starts; the call above
  // stops only this screen's own routines.
  if (CanvasFadeEffect* fade = canvasFadeEffect.get()) fade->stopAllRoutines();
}

void MainScreen::ShowScreen() {
  stopFades();
  if (CanvasFadeEffect* fade = canvasFadeEffect.get()) {
    fade->Hide();
    fade->FadeIn();
  }
}

void MainScreen::UpdateMainCamera() {
  ek::Canvas* canvas = gameObject().getComponentInChildren<ek::Canvas>(true);
  if (canvas && !canvas->worldCamera) canvas->worldCamera = ek::Camera::main();
}

void MainScreen::NewGame() {
  if (!active) return;
  currentLevel = SceneId::Floor1;
  active = false;
  // Must come before startRoutine: stopFades stops all routines of this screen and would end the
  // new one too.
  stopFades();
  startRoutine(_OpenSlots(true));
  playClick();
}

void MainScreen::ContinueGame() {
  if (!active) return;
  playClick();
  SaveSystem* save = SaveSystem::instance();
  if (!save) return;
  if (!save->HasOnlyOnGameSaved()) {
    // The menu stays usable while it fades out; the slot screen replaces it.
    stopFades();
    // Since `active` stays true here, a further press during the fade stops this routine and
    // starts its own; New Game pressed now would open the slots with newGame true.
    startRoutine(_OpenSlots(false));
    return;
  }
  // The slot is set before the scene is read again, so that currentLevel follows the slot chosen
  // here and not the value start() found.
  save->SetDefaultSlot();
  currentLevel = save->LoadCurrentScene();
  active = false;
  stopFades();
  startRoutine(_ContinueOnlyGame());
}

ek::Routine MainScreen::_OpenSlots(bool newGame) {
  if (CanvasFadeEffect* fade = canvasFadeEffect.get()) co_await fade->_FadeOut();
  if (SlotsScreen* slots = SlotsScreen::instance()) slots->ShowScreen(newGame);
  world().destroy(&gameObject());
}

ek::Routine MainScreen::_ContinueOnlyGame() {
  if (CanvasFadeEffect* fade = canvasFadeEffect.get()) co_await fade->_FadeOut();
  if (SceneHelper* loader = SceneHelper::instance()) loader->LoadScene(currentLevel);
  // Destroyed last, because the routine belongs to this object and the load above still reads its
  // currentLevel.
  world().destroy(&gameObject());
}

void MainScreen::ExitGame() {
  if (!active) return;
  playClick();
  DialogUI* dialog = DialogUI::Builder();
  if (!dialog) return;
  // The "no" callback keeps a handle and not the raw pointer, so a dialog that is already gone is
  // simply skipped.
  ek::Handle<DialogUI> handle = dialog;
  dialog->SetMessage(tr("dialog.exit.message"))
      ->SetTitle(tr("dialog.exit.title"))
      ->SetPositiveButton(tr("dialog.yes"), [] { ek::World::current().requestQuit(); })
      ->SetNegativeButton(tr("dialog.no"), [handle] {
        if (DialogUI* d = handle.get()) d->HideDialog();
      });
  dialog->ShowDialog();
}

void MainScreen::ShowLeaderBoard() {
  if (PlayServicesController* services = PlayServicesController::instance()) services->ShowLeaderBoardUI();
}

void MainScreen::ShowAchievements() {
  if (PlayServicesController* services = PlayServicesController::instance()) services->ShowAchievementsUI();
}

void MainScreen::ShowSettings() {
  if (!active) return;
  playClick();
  if (SettingsScreen* settings = SettingsScreen::instance()) settings->ShowScreen();
}
