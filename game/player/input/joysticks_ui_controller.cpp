/*
 * Manages the lifetime of the overlay object and switches its two climbing buttons together. awake
 * claims the singleton place that instance() relies on, while existing() just searches the current
 * world.
 */
#include "game/player/input/joysticks_ui_controller.h"

#include "engine/core/singleton.h"
#include "engine/core/world.h"
#include "game/player/input/touch_controls.h"

namespace {
constexpr float kClimbButtonsHideDelay = 2.0f;  // seconds
}

JoysticksUIController* JoysticksUIController::instance() { return ek::singletonInstance<JoysticksUIController>(); }

JoysticksUIController* JoysticksUIController::existing() {
  return ek::World::current().findObjectOfType<JoysticksUIController>();
}

void JoysticksUIController::awake() { ek::claimSingleton(this); }

// The whole object goes, children included, so fetch the overlay again rather than keep a pointer
// to it across this call.
void JoysticksUIController::HideControls() { world().destroy(&gameObject()); }

void JoysticksUIController::StartClimbing() { setClimbButtonsActive(true); }

void JoysticksUIController::EndClimbing() { setClimbButtonsActive(false); }

void JoysticksUIController::EndClimbingDelayed() { startRoutine(_EndClimbing()); }

ek::Routine JoysticksUIController::_EndClimbing() {
  // The wait runs as a routine, so EndClimbingDelayed returns without waiting for the buttons to
  // go.
  co_await ek::Wait(kClimbButtonsHideDelay);
  EndClimbing();
}

void JoysticksUIController::setClimbButtonsActive(bool active) {
  // Each button is checked separately, so an overlay with just one of them still works.
  if (ek::GameObject* up = upButton.get()) up->setActive(active);
  if (ek::GameObject* down = downButton.get()) down->setActive(active);
}

const TouchControls* JoysticksUIController::controls() const {
  return gameObject().getComponentInChildren<TouchControls>(true);
}
