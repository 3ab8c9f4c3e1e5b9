/*
 * Swings local y on a cosine that starts at +amplitude at time 0, writing the whole local
 * position, so local z becomes 0.
 */
#include "game/world/wave_movement.h"

#include <cmath>

#include "engine/core/game_object.h"
#include "engine/core/world.h"

void WaveMovement::awake() { localX = transform().localPosition().x; }

void WaveMovement::update() {
  if (!active) return;
  float t = static_cast<float>(world().clock().time());
  transform().setLocalPosition({localX, std::cos(t * speed) * amplitude, 0});
}

void WaveMovementGameObject::update() {
  time += world().clock().deltaTime();
  transform().setLocalPosition({0, std::cos(time * speed) * amplitude, 0});
}
