/*
 * Opens and closes the pause menu over play. lateUpdate() stores whether pausing is possible and
 * update() uses that answer on the next frame's input, while Pause and Resume switch the menu body
 * and the hold on game time together. Opening the settings hands input over to that screen until
 * its handle is empty again.
 */
#include "game/ui/pause_menu.h"

#include "engine/core/singleton.h"
#include "engine/core/world.h"
#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "engine/ui/canvas.h"
#include "engine/ui/ui_system.h"
#include "game/flow/scene_helper.h"
#include "game/player/player_controller.h"
#include "game/ui/settings_screen.h"

void PauseMenu::report(nlohmann::json& entry) const { entry["pauseMenu"] = {{"paused", paused_}}; }

void PauseMenu::awake() {
  if (!container)
    if (ek::Transform* first = transform().child(0)) container = &first->gameObject();
  if (container) container->setActive(false);
}

void PauseMenu::update() {
  ek::Input* input = ek::Input::current();
  if (!input || settings_) return;  // the settings screen answers Cancel itself while open
  bool pausePressed = input->getButtonDown("Pause");
  if (paused_) {
    if (pausePressed || input->getButtonDown("Cancel")) Resume();
    return;
  }
  if (pausePressed && couldPause_) Pause();
}

void PauseMenu::lateUpdate() {
  hold_.EndOfFrame(world());
  couldPause_ = !paused_ && canPause();
}

bool PauseMenu::canPause() const {
  if (loading_ || SceneHelper::IsMenuScene(world().activeScene().name()) || GameTimeHold::IsHeld(world())) return false;
  // Only looks the hero up and does not create one; a scene without a hero can be paused.
  PlayerController* hero = ek::registeredSingleton<PlayerController>();
  return !hero || hero->isControlable;
}

bool PauseMenu::onMessage(std::string_view name, const ek::MessageArg& /*arg*/) {
  if (name == "Resume") Resume();
  else if (name == "ShowSettings") settings_ = SettingsScreen::instance();
  else if (name == "QuitToTitle") QuitToTitle();
  else return false;
  if (SettingsScreen* settings = settings_.get()) settings->ShowScreen();
  return true;
}

void PauseMenu::Pause() {
  if (paused_) return;
  paused_ = true;
  hold_.Hold(world());
  if (ek::Canvas* canvas = gameObject().getComponentInChildren<ek::Canvas>(true); canvas && !canvas->worldCamera)
    canvas->worldCamera = ek::Camera::main();
  if (container) container->setActive(true);
}

void PauseMenu::Resume() {
  if (!paused_) return;
  paused_ = false;
  hold_.Release();
  if (container) container->setActive(false);
  // Drops the focus from the menu's buttons, so that a Submit press during play does not reach one
  // that is now hidden.
  if (ek::UiSystem* ui = ek::UiSystem::current()) ui->setFocus(nullptr);
}

void PauseMenu::QuitToTitle() {
  // Comes first, so that the hold on game time is released before the restart is requested.
  Resume();
  world().requestRestart();
}
