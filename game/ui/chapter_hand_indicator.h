#pragma once
/// The hand of the chapter screen: placed on the level being announced, its picture bobs
/// up and down around that point.

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/math.h"

class HandIndicatorController : public ek::Component {
  EK_COMPONENT(HandIndicatorController)

 public:
  /// Radians per second of the bob.
  float moveSpeed = 1;
  /// World units above and below the point.
  float amplitude = 0.3f;
  /// The moving picture (a child).
  ek::Handle<ek::GameObject> handContainer;
  /// Where the hand stood when created; kept, not used.
  ek::Vec3 initialLocalPosition;
  ek::Handle<ek::GameObject> initialPosRef;

  void declareFields(ek::Fields& f) override {
    f("moveSpeed", moveSpeed)("amplitude", amplitude)("handContainer", handContainer)("initialPosRef", initialPosRef);
  }
  void awake() override { initialLocalPosition = transform().localPosition(); }
  void update() override;

  /// Puts the hand at (x, y, z).
  void UpdatePosition(float x, float y, float z);
};
