/*
 * Moves the enemy each frame by a steady speed along its facing plus a cosine vertical speed.
 */
#include "game/ai/enemies/medusa_controller.h"

#include <cmath>

#include "engine/core/transform.h"
#include "engine/core/world.h"

void MedusaController::declareFields(ek::Fields& f) {
  EnemyBehaviour::declareFields(f);
  f("moveSpeed", moveSpeed)("waveSpeed", waveSpeed)("amplitude", amplitude);
}

void MedusaController::OnEnemyUpdate() {
  const ek::Clock& clock = world().clock();
  // This is a speed, so the height swings by about amplitude / waveSpeed.
  float bob = std::cos(static_cast<float>(clock.time()) * waveSpeed) * amplitude;
  transform().translate(ek::Vec3{moveSpeed * transform().right().normalized().x, bob, 0} * clock.deltaTime());
}
