/*
 * Looks for the hero once per physics step and turns the result into vision flags. An inactive
 * cone skips the step and keeps its last answers. The look works out which way the parent faces,
 * tests the hero by circle or by ray and angle, and only then updates the triggers, which depend
 * on this step's playerIsInEnemyVision.
 */
#include "game/ai/perception/enemy_field_vision_controller.h"

#include <cmath>
#include <numbers>

#include "engine/core/transform.h"
#include "engine/physics/physics_2d.h"
#include "game/ai/core/enemy_world.h"

void EnemyFieldVisionController::declareFields(ek::Fields& f) {
  f("active", active)("frontVisionRange", frontVisionRange)("backVisionRange", backVisionRange)(
      "fieldAngle", fieldAngle)("targetLayerMask", targetLayerMask)("visionTriggers", visionTriggers);
}

void EnemyFieldVisionController::report(nlohmann::json& entry) const {
  entry["playerIsInEnemyVision"] = playerIsInEnemyVision;
  entry["objectSpotted"] = objectSpotted;
}

void EnemyFieldVisionController::fixedUpdate() {
  if (active) look();
}

void EnemyFieldVisionController::look() {
  ek::Transform* parent = transform().parent();
  // A negative x scale or a half turn about y means left; with no parent the cone counts as facing
  // right.
  parentWatchingRight = !parent || !(parent->localScale().x < 0 || ek::approximately(parent->eulerAngles().y, 180));
  rightAngles = false;
  ek::Transform* hero = enemy_world::heroTransform();
  if (!hero) return;
  ek::Vec2 origin = transform().position().xy();
  directionToPlayer = hero->position().xy() - origin;
  bool wasInVision = playerIsInEnemyVision;

  if (fieldAngle == kAllAround) {
    objectSpotted = playerIsInEnemyVision = ek::Physics2D::overlapCircle(origin, frontVisionRange, targetLayerMask) != nullptr;
  } else {
    auto hit = ek::Physics2D::raycast(origin, directionToPlayer.normalized(), frontVisionRange, targetLayerMask);
    objectSpotted = hit.has_value();
    playerIsInEnemyVision = false;
    if (hit) {
      float w = std::atan2(directionToPlayer.y, directionToPlayer.x) * 180.0f / std::numbers::pi_v<float>;
      if (w >= -90 && w < 0) {
        rightAngles = true;
        w = std::fabs(w);
      } else if (w >= 0 && w < 90) {
        rightAngles = true;
      }
      // Folds the angle into 0 to 90 degrees: 170 and -170 both give 10, and -30 has already
      // become 30, so only rightAngles tells the sides apart.
      float elevation = w < -90 ? w + 180 : w;
      if (elevation > 90) elevation = 180 - elevation;
      dot = (w < -90 || w > 90) ? elevation : w;
      playerIsInEnemyVision = -fieldAngle < elevation && elevation < fieldAngle && rightAngles == parentWatchingRight;
    }
  }
  // Written only on a change, so a reader may clear it and it stays clear until the hero leaves
  // and is seen again.
  if (playerIsInEnemyVision != wasInVision) playerSpottedFirstTime = playerIsInEnemyVision;
  updateTriggers(origin);
}

void EnemyFieldVisionController::updateTriggers(ek::Vec2 origin) {
  if (visionTriggers.empty()) return;
  if (touching.size() != visionTriggers.size()) touching.assign(visionTriggers.size(), false);
  ek::Vec2 along = directionToPlayer.normalized();
  ek::Vec2 from = origin;
  for (std::size_t i = 0; i < visionTriggers.size(); ++i) {
    float range = visionTriggers[i].triggerRange;
    bool hit = ek::Physics2D::raycast(from, along, range, targetLayerMask).has_value();
    touching[i] = visionTriggers[i].isTouching = playerIsInEnemyVision && hit;
    // Each ray starts where the last one ended: ranges 3 and 4 cover 0 to 3 and 3 to 7 units.
    from += along * range;
  }
}
