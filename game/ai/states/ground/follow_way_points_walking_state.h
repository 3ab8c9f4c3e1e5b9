#pragma once
// Waypoint patrol: walks (or flies) from point to point of a point list, pausing at each,
// while the hero is not seen; seeing the hero ends it.

#include "engine/core/game_object.h"
#include "engine/core/math.h"
#include "engine/core/object.h"
#include "game/ai/core/enemy_state.h"
#include "game/world/way_points_manager.h"

class FollowWayPointsWalkingState : public EnemyState {
  EK_COMPONENT(FollowWayPointsWalkingState)
 public:
  static constexpr float kSteepPoint = 0.2f;  // a point this far above or below is off the walk

  ek::Handle<LayerChecker> fallChecker;
  ek::Handle<LayerChecker> blockChecker;
  float activationDelay = 0;    // carried, not consulted
  float delayBetwenPoints = 0;  // s paused at each point
  float speed = 1;
  bool rotateZ = false;  // take each point's z rotation (and its turn, when climbing or mirrored)
  ek::Handle<WayPointsManager> wayPointsManager;
  ek::Handle<LayerChecker> enemyVision;
  ek::Vec2 direction;
  float distance = 0;
  ek::Handle<ek::GameObject> currentPosition;  // the point walked to
  float maxDistance = 0.1f;  // arrived when closer
  bool lookAtPoint = true;
  bool takeRotationPoints = false;  // measure in 2D (else along x only)
  bool canFly = false;              // no ground or wall checks
  bool randomPoints = false;        // the first point is a random one
  bool changingPoint = false;
  bool isUsingRigidbody = false;

  void OnEnterState() override;
  void OnUpdateState() override;
  bool StateCanBeExecuted() override;
  void OnExitState() override;
  void declareFields(ek::Fields& f) override;

 private:
  bool fallOrBlockTest();
  ek::Routine _ChangePoint();
};
