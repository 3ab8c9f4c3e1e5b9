/*
 * Ties the overlay's lifetime to the singleton helpers: awake claims the place, and HideControls
 * destroys the whole object, not just this component.
 */
#include "game/player/joysticks_ui_controller.h"

#include "engine/core/singleton.h"

JoysticksUIController* JoysticksUIController::instance() { return ek::singletonInstance<JoysticksUIController>(); }

JoysticksUIController* JoysticksUIController::existing() {
  return ek::World::current().findObjectOfType<JoysticksUIController>();
}

void JoysticksUIController::awake() { ek::claimSingleton(this); }

void JoysticksUIController::HideControls() { world().destroy(&gameObject()); }
