#pragma once
/// The moving part of a trap (a block or a spiked wall): still until launched, then it flies
/// off in a direction, may come back to where it started after a delay, may stop after a
/// while, and never travels farther than 300 units.

#include <string>

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/object.h"
#include "game/world/move_trap_direction.h"

class MoveTrap : public ek::Component {
  EK_COMPONENT(MoveTrap)

 public:
  MoveTrapDirection moveTrapDirection = MoveTrapDirection::Right;
  bool ableToMove = false;
  float returnDelay = 0;
  /// Units per second along each axis of `direction` (diagonals are √2 faster).
  float speed = 0;
  float returnSpeed = 0;
  ek::Vec2 direction;
  bool returnToOriginalPosition = false;
  ek::Vec2 initPos;

  void declareFields(ek::Fields& f) override;
  void report(nlohmann::json& entry) const override;
  void awake() override;
  void update() override;

  /// Sets off in `d` (other values keep the direction it had) at `speed`.
  void StartMove(MoveTrapDirection d, float speed);
  /// After `delay` seconds it turns round and heads home at `returnSpeed`.
  void ReturnMove(float delay, float returnSpeed);
  /// Stops it after `delay` seconds.
  void StopAfter(float delay);

 private:
  ek::Routine _Return();
  ek::Routine _StopAfter(float delay);
};

/// The trigger that launches a MoveTrap the first time the hero steps into it.
class TrapActivator : public ek::Component {
  EK_COMPONENT(TrapActivator)

 public:
  /// Seconds until the trap comes back; -1: it never does.
  float returnDelay = -1;
  /// Seconds until the trap stops; -1: it never does (it stops 300 units away).
  float stopAfter = -1;
  MoveTrapDirection moveTrapDirection = MoveTrapDirection::Right;
  float speed = 12;
  float returnSpeed = 12;
  /// Switched on when the trap fires (optional).
  ek::Handle<ek::GameObject> activateObject;
  ek::Handle<MoveTrap> moveTrap;
  /// Set once fired: a trap fires once per scene life.
  bool active = false;
  std::string activationSfx;

  void declareFields(ek::Fields& f) override;
  void onTriggerEnter2D(ek::Collider2D& other) override;
};
