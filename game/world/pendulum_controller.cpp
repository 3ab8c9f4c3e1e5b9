/*
 * Computes the angle afresh from the game clock instead of adding to it, so no error builds up
 * over time.
 */
#include "game/world/pendulum_controller.h"

#include <cmath>

#include "engine/core/game_object.h"
#include "engine/core/world.h"

void PendulumController::declareFields(ek::Fields& f) {
  f("angle0", angle0)("omega", omega)("phi", phi)("targetTag", targetTag)("active", active)("radiusActivation", radiusActivation);
}

void PendulumController::lateUpdate() {
  if (!active) return;
  float t = static_cast<float>(world().clock().time());
  // With angle0 60, phi 0 and omega 2, time 0.25 gives about 28.8 degrees.
  transform().setLocalEulerAngles({0, 0, angle0 * std::sin(phi + omega * t)});
}
