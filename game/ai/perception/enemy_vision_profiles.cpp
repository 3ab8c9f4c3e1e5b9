/*
 * Adds a range test to the surface sensor: InVision takes the sensor's current contact and
 * measures the offset to it along the axis the profile picks.
 */
#include "game/ai/perception/enemy_vision_profiles.h"

#include <cmath>

#include "engine/core/log.h"
#include "engine/core/transform.h"

namespace EnemyFieldVision {

void EnemyFieldVisionController::declareFields(ek::Fields& f) {
  LayerChecker::declareFields(f);
  f("enemyVisionObjects", enemyVisionObjects);
}

bool EnemyFieldVisionController::InVision(const EnemyVisionObject* profile) {
  if (!profile) {
    ek::logError("ERROR VISION NULL:");
    return false;
  }
  if (!isTouching()) return false;
  ek::GameObject* seen = GetCollisionObject();
  if (!seen) return false;
  ek::Vec2 d = seen->transform().position().xy() - transform().position().xy();
  // Stays -1, and so fails the test below, when both flags are set. For an offset of (3, 4) the
  // plain distance is 5, onlyX gives 4 and onlyY gives 3.
  float measured = -1;
  if (!profile->onlyX && !profile->onlyY) measured = d.length();
  else if (profile->onlyX && !profile->onlyY) measured = std::fabs(d.y);
  else if (profile->onlyY && !profile->onlyX) measured = std::fabs(d.x);
  return measured > 0 && measured < profile->visionRange;
}

}  // namespace EnemyFieldVision
