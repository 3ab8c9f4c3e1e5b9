/*
 * Walks to a current point until it is within maxDistance, then lets _ChangePoint pause and fetch
 * the next one. changingPoint links the two: while it is set, the update starts no second routine.
 * enemyVision works as a veto here, since touching it refuses the start and ends a running patrol.
 */
#include "game/ai/states/ground/follow_way_points_walking_state.h"

#include <cmath>

#include "engine/core/transform.h"
#include "game/ai/core/enemy_behaviour.h"

void FollowWayPointsWalkingState::declareFields(ek::Fields& f) {
  EnemyState::declareFields(f);
  f("fallChecker", fallChecker)("blockChecker", blockChecker)("activationDelay", activationDelay)(
      "delayBetwenPoints", delayBetwenPoints)("speed", speed)("rotateZ", rotateZ)("wayPointsManager", wayPointsManager)(
      "enemyVision", enemyVision)("maxDistance", maxDistance)("lookAtPoint", lookAtPoint)(
      "takeRotationPoints", takeRotationPoints)("canFly", canFly)("randomPoints", randomPoints);
}

void FollowWayPointsWalkingState::OnEnterState() {
  if (WayPointsManager* points = wayPointsManager.get()) {
    ek::Transform* point = randomPoints ? points->GetRandomTransformPoint() : points->GetNextTransformPoint();
    currentPosition = point ? &point->gameObject() : nullptr;
  }
  isUsingRigidbody = body() != nullptr;
  if (lookAtPoint && currentPosition)
    if (EnemyBehaviour* owner = enemyBehaviour()) owner->SetLookAt(&currentPosition->transform());
}

bool FollowWayPointsWalkingState::fallOrBlockTest() {
  // Flying, or lacking either sensor, passes the test outright; both sensors are needed for a
  // ground check.
  if (canFly || !fallChecker || !blockChecker) return true;
  bool ground = groundAhead(fallChecker);
  bool blocked = wayBlocked(blockChecker);
  return ground && !blocked;
}

bool FollowWayPointsWalkingState::StateCanBeExecuted() {
  // Without a point list there is nowhere to walk; starting would hold the enemy for ever.
  if (!wayPointsManager) return false;
  return fallOrBlockTest() && !touching(enemyVision);
}

void FollowWayPointsWalkingState::OnUpdateState() {
  ek::GameObject* point = currentPosition.get();
  // With no current point, the same routine is used to ask the list again after the usual pause.
  if (!point) {
    if (!changingPoint) startRoutine(_ChangePoint());
    return;
  }
  ek::Vec2 own = transform().position().xy();
  ek::Vec2 target = point->transform().position().xy();
  // Along x only, height is ignored: a point 0.05 across and 3 up counts as reached with the
  // default maxDistance of 0.1.
  distance = takeRotationPoints ? ek::Vec2::distance(own, target) : std::fabs(target.x - own.x);
  if (touching(enemyVision)) finish();
  fallOrBlockTest();
  if (distance > maxDistance) {
    direction = (target - own).normalized();
    moveAlong(direction * speed);
    if (rotateZ)
      if (EnemyBehaviour* owner = enemyBehaviour()) {
        ek::Vec3 euler = point->transform().eulerAngles();
        owner->SetRotationZ(euler.z);
        // The point's y turn is copied only on a steep course or when it is 180. A point 3 across
        // and 1 up gives a direction.y of about 0.32, above the 0.2 limit, so its turn is taken.
        if (std::fabs(direction.y) > kSteepPoint || ek::approximately(euler.y, 180)) owner->SetRotationY(euler.y);
      }
  } else if (!changingPoint) {
    startRoutine(_ChangePoint());
  }
}

ek::Routine FollowWayPointsWalkingState::_ChangePoint() {
  // Set before the pause, because updates go on meanwhile and would each start another change,
  // skipping points.
  changingPoint = true;
  co_await ek::Wait(delayBetwenPoints);
  WayPointsManager* points = wayPointsManager.get();
  ek::Transform* next = points ? points->GetNextTransformPoint() : nullptr;
  currentPosition = next ? &next->gameObject() : nullptr;
  EnemyBehaviour* owner = enemyBehaviour();
  if (lookAtPoint && next && owner) {
    float rise = std::fabs(next->position().y - transform().position().y);
    if (!canFly && takeRotationPoints && rise > kSteepPoint) {
      // A walker that takes point rotations stops looking at a target when the next point is more
      // than 0.2 above or below it, leaving its turn to the rotation code in the update.
      owner->targetToLook.reset();
    } else if (!(!canFly && takeRotationPoints && !ek::approximately(next->eulerAngles().y, 0))) {
      // Reached when flying, when rotations are not taken, or when the point's y turn is about 0.
      // For a level point turned by 180, a walker taking rotations keeps its present look target.
      owner->SetLookAt(next);
    }
  }
  changingPoint = false;
}

void FollowWayPointsWalkingState::OnExitState() {
  // Uses the answer stored on entry, so velocity is cleared only if the patrol began with a body.
  if (isUsingRigidbody)
    if (ek::RigidBody2D* rigidBody = body()) rigidBody->setVelocity({});
}
