/*
 * Moves an object from point to point while active is set; a trigger component sets and clears
 * that flag as tagged objects enter and leave. A second flag, reachedTarget, holds update back
 * during the wait at a point. Arrival raises it and starts _ChangePoint, which takes the next
 * point and lowers it again.
 */
#include "game/world/follow_way_points_controller.h"

#include <nlohmann/json.hpp>

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/physics/collider_2d.h"
#include "game/world/way_point_arrival.h"
#include "game/world/way_point_manager.h"


void FollowWayPointsController::declareFields(ek::Fields& f) {
  f("wayPointManager", wayPointManager)("speed", speed)("delayChangePoint", delayChangePoint)("active", active);
}

void FollowWayPointsController::report(nlohmann::json& entry) const {
  entry["followWayPointsController"] = {
      {"active", active}, {"reachedTarget", reachedTarget}, {"target", {currentPoint.x, currentPoint.y}}};
}

void FollowWayPointsController::start() {
  if (WayPointManager* list = wayPointManager.get()) currentPoint = list->GetNextPoint();
}

void FollowWayPointsController::update() {
  if (!active || reachedTarget) return;
  ek::Vec2 toTarget = currentPoint - transform().position().xy();
  float distance = toTarget.length();
  if (distance > kWayPointArrivalDistance) {
    // At speed 5 and a frame of 0.02 s the step is 0.1 units; with only 0.06 left it is cut to
    // 0.06, so the mover does not overshoot.
    float step = std::fmin(speed * world().clock().deltaTime(), distance);
    transform().translate(toTarget.normalized() * step);
    return;
  }
  // Raised before the routine starts, or update would start another on each frame of the wait.
  reachedTarget = true;
  startRoutine(_ChangePoint());
}

ek::Routine FollowWayPointsController::_ChangePoint() {
  // The wait does not look at active: a mover stopped meanwhile still takes its next point, but
  // heads there only after StartMove.
  co_await ek::Wait(delayChangePoint);
  if (WayPointManager* list = wayPointManager.get()) currentPoint = list->GetNextPoint();
  reachedTarget = false;
}

void FollowWayPointsActivator::declareFields(ek::Fields& f) {
  f("tagActivator", tagActivator)("followWayPointsController", followWayPointsController);
}

void FollowWayPointsActivator::onTriggerEnter2D(ek::Collider2D& other) {
  if (!other.gameObject().compareTag(ek::enumName(tagActivator))) return;
  if (FollowWayPointsController* mover = followWayPointsController.get()) mover->StartMove();
}

void FollowWayPointsActivator::onTriggerExit2D(ek::Collider2D& other) {
  if (!other.gameObject().compareTag(ek::enumName(tagActivator))) return;
  if (FollowWayPointsController* mover = followWayPointsController.get()) mover->StopMove();
}
