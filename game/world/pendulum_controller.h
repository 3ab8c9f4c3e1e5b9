#pragma once
/// A swinging pendulum (an axe, a wrecking ball): turns about Z by angle0 × sin(phi + omega ×
/// game time) after every frame's updates. It starts swinging when first seen.

#include "engine/core/component.h"
#include "game/combat/tag_id.h"
#include "game/world/invisible_report.h"

class PendulumController : public ek::Component, public InvisibleReport {
  EK_COMPONENT(PendulumController)

 public:
  /// Degrees either side of hanging straight.
  float angle0 = 0;
  /// Radians per second.
  float omega = 0;
  /// Phase, radians.
  float phi = 0;
  TagId targetTag = TagId::Player;  // carried, not consulted
  bool active = true;
  float radiusActivation = 10;  // carried, not consulted

  void declareFields(ek::Fields& f) override;
  void lateUpdate() override;

  void OnVisible() override { active = true; }
  void OnInvisible() override {}
};
