/*
 * Sets up the title stage and answers its two menu messages. start() plays the music, stores the
 * first child as the menu body and builds the exit dialog without showing it; a routine then moves
 * the camera here and releases it. The messages use the stored dialog and body, and skip the step
 * whose handle is empty.
 */
#include "game/localisation/localisation.h"
#include "game/ui/main_screen_controller.h"

#include "engine/core/world.h"
#include "game/audio/audio_manager.h"
#include "game/camera/camera_controller.h"
#include "game/ui/loading_screen_controller.h"

void MainScreenController::report(nlohmann::json& entry) const {
  entry["mainScreenController"] = {{"cameraArrived", cameraArrived_}, {"exitDialogShown", exitDialog && exitDialog->isShown()}};
}

bool MainScreenController::onMessage(std::string_view name, const ek::MessageArg& /*arg*/) {
  if (name == "OnStartNewGame") OnStartNewGame();
  else if (name == "OnExitGame") OnExitGame();
  else return false;
  return true;
}

void MainScreenController::start() {
  if (!mainMusic.empty())
    if (AudioManager* audio = AudioManager::instance()) audio->PlayMusic(mainMusic);
  if (ek::Transform* first = transform().child(0)) container = &first->gameObject();
  if (DialogUI* dialog = DialogUI::Builder()) {
    ek::Handle<DialogUI> handle = dialog;
    dialog->SetMessage(tr("dialog.exit.message"))
        ->SetTitle(tr("dialog.exit.title"))
        ->SetPositiveButton(tr("dialog.yes"), [] { ek::World::current().requestQuit(); })
        ->SetNegativeButton(tr("dialog.no"), [handle] {
          if (DialogUI* d = handle.get()) d->HideDialog();
        });
    exitDialog = dialog;
  }
  startRoutine(_Begin());
}

ek::Routine MainScreenController::_Begin() {
  CameraController* camera = CameraController::instance();
  // With no camera controller the routine ends here, and cameraArrived() stays false.
  if (!camera) co_return;
  ek::Vec3 here = transform().position();
  co_await camera->StartMoveCameraToTargetFree(here.x, here.y);
  // Looked up again because the move spans many frames, in which the controller may have been
  // destroyed; the pointer from before the wait could be stale.
  if ((camera = CameraController::instance())) camera->StopMoveCamera();
  cameraArrived_ = true;
}

void MainScreenController::OnExitGame() {
  if (DialogUI* dialog = exitDialog.get()) dialog->ShowDialog();
}

void MainScreenController::OnStartNewGame() { startRoutine(_StartNewGame()); }

ek::Routine MainScreenController::_StartNewGame() {
  if (LoadingScreenController* overlay = LoadingScreenController::instance()) co_await overlay->ShowScreen();
  // Switched off only after the overlay's fade-in has ended, so the player does not see the menu
  // vanish. With no overlay there is no wait and the body goes off at once.
  if (ek::GameObject* body = container.get()) body->setActive(false);
}
