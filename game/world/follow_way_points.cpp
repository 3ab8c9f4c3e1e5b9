/*
 * Moves the object straight towards currentPosition and takes the next point from the manager on
 * arrival. The active flag gates update, and the two routines switch it around their waits. An
 * external mover stays idle until Activate and halts again when the manager reports its loop
 * closed.
 */
#include "game/world/follow_way_points.h"

#include <nlohmann/json.hpp>

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "game/world/way_point_arrival.h"
#include "game/world/way_points_manager.h"


void FollowWayPoints::declareFields(ek::Fields& f) {
  f("activateExternaly", activateExternaly)("activationDelay", activationDelay)("delayBetwenPoints", delayBetwenPoints);
  f("speed", speed)("wayPointsManager", wayPointsManager)("active", active);
}

void FollowWayPoints::report(nlohmann::json& entry) const {
  entry["followWayPoints"] = {{"active", active}, {"target", {currentPosition.x, currentPosition.y}}};
}

void FollowWayPoints::awake() {
  if (!activateExternaly) startRoutine(_StartAfterDelay());
}

void FollowWayPoints::Activate() {
  takeNextPoint();
  active = true;
}

void FollowWayPoints::takeNextPoint() {
  if (WayPointsManager* list = wayPointsManager.get()) currentPosition = list->GetNextPoint();
}

ek::Routine FollowWayPoints::_StartAfterDelay() {
  takeNextPoint();
  co_await ek::Wait(activationDelay);
  active = true;
}

ek::Routine FollowWayPoints::_PauseAtPoint() {
  active = false;
  co_await ek::Wait(delayBetwenPoints);
  active = true;
}

void FollowWayPoints::update() {
  if (!active) return;
  ek::Vec2 position = transform().position().xy();
  ek::Vec2 toTarget = currentPosition - position;
  float distance = toTarget.length();
  if (distance > kWayPointArrivalDistance) {
    // Never step past the point: a fast mover would otherwise swing round it for ever.
    float step = std::fmin(speed * world().clock().deltaTime(), distance);
    transform().translate(toTarget.normalized() * step);
    return;
  }
  // Taken before the pause or stop, so the target is already set when active comes back.
  takeNextPoint();
  WayPointsManager* list = wayPointsManager.get();
  // Only an external mover ends its lap here, without a pause, and restarts the list. A
  // self-started one just pauses at a closed loop and travels on.
  if (list && list->LoopClosed() && activateExternaly) {
    active = false;
    list->Restart();
  } else {
    startRoutine(_PauseAtPoint());
  }
}
