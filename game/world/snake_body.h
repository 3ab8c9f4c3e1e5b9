#pragma once
/// A segmented snake: each body part trails the part ahead of it. SnakeHeadController
/// gathers the parts under a container of their own at run time so they move independently
/// of the head; SnakeBodyController is one part. A free part trails at a fixed distance; a
/// bound part stays inside a box around where it started.

#include <vector>

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/object.h"

class SnakeBodyController;

class SnakeHeadController : public ek::Component {
  EK_COMPONENT(SnakeHeadController)

 public:
  std::vector<ek::Handle<SnakeBodyController>> snakeBodyParts;
  /// The container made by BuildSnakeBody.
  ek::Handle<ek::GameObject> snakeBody;
  bool destroyed = false;

  void declareFields(ek::Fields& f) override { f("snakeBodyParts", snakeBodyParts); }

  /// Makes the container named after the head + "Body" and moves every part into it (once;
  /// never after the body was destroyed).
  void BuildSnakeBody();
  /// Destroys the container with the parts (building it first if needed).
  void DestroySnakeBody();
};

class SnakeBodyController : public ek::Component {
  EK_COMPONENT(SnakeBodyController)

 public:
  bool canMoveFree = false;
  ek::Handle<SnakeBodyController> nextBodyPart;
  ek::Vec2 moveOffset;
  /// Distance a free part keeps behind the part ahead.
  float movementRange = 0;
  /// Seconds of smoothing of position and rotation.
  float smothMoveFactor = 0.1f;
  ek::Vec2 size, offsetSize;

  // Run-time values.
  ek::Vec2 direction, directionNotZero, movingOffset, initialPosition, targetPosition;
  ek::Vec2 targetRotation, currentRotation, rotationVel;
  ek::Vec3 vel;

  void declareFields(ek::Fields& f) override;
  void awake() override;
  void update() override;
};
