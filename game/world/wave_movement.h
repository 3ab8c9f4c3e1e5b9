#pragma once
/// Two bobbing motions for floating decorations and pickups: both swing the local y on a
/// cosine. WaveMovement follows the game clock (bobbers in step with each other) and keeps
/// its local x; WaveMovementGameObject keeps a clock of its own that stops while it is
/// disabled, so it resumes where it stopped.

#include "engine/core/component.h"

class WaveMovement : public ek::Component {
  EK_COMPONENT(WaveMovement)

 public:
  /// Radians per second of game time.
  float speed = 1;
  /// Units above and below the rest height.
  float amplitude = 1;
  bool active = true;
  float localX = 0;

  void declareFields(ek::Fields& f) override { f("speed", speed)("amplitude", amplitude)("active", active); }
  void awake() override;
  void update() override;

  void Activate() { active = true; }
  void Desactivate() { active = false; }
};

class WaveMovementGameObject : public ek::Component {
  EK_COMPONENT(WaveMovementGameObject)

 public:
  float amplitude = 1;
  float speed = 1;
  /// Seconds this bobber has run while enabled.
  float time = 0;

  void declareFields(ek::Fields& f) override { f("amplitude", amplitude)("speed", speed); }
  void update() override;
};
