#pragma once
/// A platform that sets off along its waypoints once the hero touches it in play. Touched
/// outside play (during a scene change) it lets the hero through for a second instead.

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "game/combat/tag_id.h"

class FollowWayPointsController;

class MovablePlatformController : public ek::Component {
  EK_COMPONENT(MovablePlatformController)

 public:
  ek::Handle<FollowWayPointsController> followWayPointsController;
  TagId targetTag = TagId::Player;

  void declareFields(ek::Fields& f) override;
  void onCollisionEnter2D(const ek::Collision2D& collision) override;
  void onTriggerEnter2D(ek::Collider2D& other) override;

 private:
  void touched(ek::GameObject& other);
  ek::Routine _LetThrough();
};
