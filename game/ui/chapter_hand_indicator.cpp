/*
 * Bobs the hand's picture along a cosine of the world clock in local space, so moving the hand
 * itself never disturbs the bob.
 */
#include "game/ui/chapter_hand_indicator.h"

#include <cmath>

#include "engine/core/world.h"

void HandIndicatorController::update() {
  ek::GameObject* picture = handContainer.get();
  if (!picture) return;
  float time = static_cast<float>(world().clock().time());
  picture->transform().setLocalPosition({0, std::cos(time * moveSpeed) * amplitude, 0});
}

void HandIndicatorController::UpdatePosition(float x, float y, float z) { transform().setPosition({x, y, z}); }
