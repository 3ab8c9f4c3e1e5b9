#pragma once
/// A mover on a WayPointManager that runs only while told to: StartMove() / StopMove(), or a
/// FollowWayPointsActivator trigger that runs it while a tagged object is inside (moving
/// platforms). At each point it waits `delayChangePoint` before heading for the next one;
/// stopped, it freezes where it is and later resumes towards the same point.

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/object.h"
#include "game/combat/tag_id.h"

class WayPointManager;

class FollowWayPointsController : public ek::Component {
  EK_COMPONENT(FollowWayPointsController)

 public:
  ek::Handle<WayPointManager> wayPointManager;
  /// The point it is heading for.
  ek::Vec2 currentPoint;
  /// Units per second.
  float speed = 5;
  /// Seconds at a point before taking the next one.
  float delayChangePoint = 1;
  bool active = false;
  /// Set while it waits at a point.
  bool reachedTarget = false;

  void declareFields(ek::Fields& f) override;
  void report(nlohmann::json& entry) const override;
  void start() override;
  void update() override;

  void StartMove() { active = true; }
  void StopMove() { active = false; }

 private:
  ek::Routine _ChangePoint();
};

/// A trigger that runs a FollowWayPointsController while an object with the tag
/// `tagActivator` is inside it.
class FollowWayPointsActivator : public ek::Component {
  EK_COMPONENT(FollowWayPointsActivator)

 public:
  TagId tagActivator = TagId::Player;
  ek::Handle<FollowWayPointsController> followWayPointsController;

  void declareFields(ek::Fields& f) override;
  void onTriggerEnter2D(ek::Collider2D& other) override;
  void onTriggerExit2D(ek::Collider2D& other) override;
};
