#pragma once
/// A chain that runs up or down and carries whoever climbs it. Its climbable collider stays
/// off until an object with the tag `tagId` touches the chain's trigger; that object is then
/// told the chain's direction and speed.

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "game/combat/tag_id.h"
#include "game/player/i_movable_chain.h"

namespace ek {
class Collider2D;
}
class AnimatorController;

class MovableChainController : public ek::Component {
  EK_COMPONENT(MovableChainController)

 public:
  TagId tagId = TagId::Player;
  MovableChainType movableChainType = MovableChainType::Up;
  /// Units per second the chain carries its climber.
  float chainSpeed = 4;
  ek::Handle<ek::Collider2D> chainCollider;
  ek::Handle<AnimatorController> chainAnimator;

  void declareFields(ek::Fields& f) override;
  void awake() override;
  void onTriggerEnter2D(ek::Collider2D& other) override;
};
