/*
 * Contact with the target starts the lift and loss of contact sends it back; each sets a direction
 * flag and the point to head for. update then moves the platform until it is close enough and
 * clears both flags. Chains and gears are switched by the contact callbacks, not by update, so
 * they stand still during the descent.
 */
#include "game/world/platform_chain.h"

#include <nlohmann/json.hpp>

#include "engine/animation/animator.h"
#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/physics/collision_2d.h"
#include "game/world/way_point_arrival.h"
#include "game/world/way_point_manager.h"


void GameObjectRotation::update() {
  // With eulers {0, 0, 90} and rotationSpeed 2 the object turns 180 degrees per second.
  if (activated) transform().rotate(eulers * (rotationSpeed * world().clock().deltaTime()));
}

void PlatformChainManager::declareFields(ek::Fields& f) {
  f("chainA", chainA)("chainB", chainB)("gearA", gearA)("gearB", gearB)("gearC", gearC)("gearD", gearD);
}

void PlatformChainManager::run(bool running) {
  // Speed 0 freezes a chain in its current pose, so it carries on from there when run again.
  for (const auto& chain : {chainA, chainB})
    if (ek::Animator* animator = chain.get()) animator->setSpeed(running ? 1.0f : 0.0f);
  for (const auto& gear : {gearA, gearB, gearC, gearD}) {
    GameObjectRotation* g = gear.get();
    if (!g) continue;
    if (running) g->Activate();
    else g->Desactivate();
  }
}

void PlatformChainTrapController::declareFields(ek::Fields& f) {
  f("platformChainManager", platformChainManager)("upSpeed", upSpeed)("downmSpeed", downmSpeed)("targetTag", targetTag);
  f("wayPointManager", wayPointManager);
}

void PlatformChainTrapController::report(nlohmann::json& entry) const {
  entry["chainLift"] = {{"goingUp", goingUp}, {"goingDown", goingDown}};
}

// Without waypoints the platform's own position is the goal, so update sees distance 0 and stops
// at once.
ek::Vec2 PlatformChainTrapController::point(int index) const {
  WayPointManager* points = wayPointManager.get();
  return points ? points->GetPoint(index) : transform().position().xy();
}

void PlatformChainTrapController::start() { currentPoint = point(0); }

void PlatformChainTrapController::onCollisionEnter2D(const ek::Collision2D& collision) {
  // Further contacts while rising are ignored. After arrival goingUp is false, so a new contact
  // passes this check.
  if (!collision.gameObject || !collision.gameObject->compareTag(ek::enumName(targetTag)) || goingUp) return;
  if (PlatformChainManager* chains = platformChainManager.get()) chains->Activate();
  goingUp = true;
  goingDown = false;
  currentPoint = point(1);
}

// Leaving halfway up reverses the lift from where it is; the flags are swapped together so that
// one direction holds at a time.
void PlatformChainTrapController::onCollisionExit2D(const ek::Collision2D& collision) {
  if (!collision.gameObject || !collision.gameObject->compareTag(ek::enumName(targetTag)) || goingDown) return;
  if (PlatformChainManager* chains = platformChainManager.get()) chains->Desactivate();
  goingDown = true;
  goingUp = false;
  currentPoint = point(0);
}

void PlatformChainTrapController::update() {
  if (!goingUp && !goingDown) return;
  float distance = ek::Vec2::distance(transform().position().xy(), currentPoint);
  if (distance <= kWayPointArrivalDistance) {
    goingUp = goingDown = false;
    return;
  }
  // Straight up or down in the platform's own frame, never past the point.
  float step = std::fmin((goingUp ? upSpeed : downmSpeed) * world().clock().deltaTime(), distance);
  // The step follows the platform's own up axis while the distance is a straight line, so the
  // points must lie along that axis for the platform to arrive.
  ek::Vec3 along = transform().transformDirection({0, goingUp ? 1.0f : -1.0f, 0});
  transform().translate(along * step);
}
