#pragma once
/// A mover that travels a WayPointsManager's points in order, pausing at each. Started by
/// itself after a delay, or (with `activateExternaly`) one lap per Activate(): it then stops
/// where it started, ready for the next lap (the boss fight's moving platforms).

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/object.h"

class WayPointsManager;

class FollowWayPoints : public ek::Component {
  EK_COMPONENT(FollowWayPoints)

 public:
  bool activateExternaly = false;
  /// Seconds before a self-started mover sets off.
  float activationDelay = 0;
  /// Seconds of pause at each point reached (not at the end of a lap).
  float delayBetwenPoints = 0;
  /// Units per second.
  float speed = 1;
  ek::Handle<WayPointsManager> wayPointsManager;
  /// The point it is heading for.
  ek::Vec2 currentPosition;
  bool active = false;

  void declareFields(ek::Fields& f) override;
  void report(nlohmann::json& entry) const override;
  void awake() override;
  void update() override;

  /// Heads for the next point and sets off at once (one lap for an external mover).
  void Activate();

 private:
  void takeNextPoint();
  ek::Routine _StartAfterDelay();
  ek::Routine _PauseAtPoint();
};
