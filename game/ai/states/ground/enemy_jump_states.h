#pragma once
// Jumps: a single leap that finishes on landing, and a hopping patrol that hops the way it
// faces for ever, turning at walls and (between hops) at ledges.

#include <string>

#include "engine/core/math.h"
#include "engine/core/object.h"
#include "game/ai/core/enemy_state.h"

class EnemyJumpState : public EnemyState {
  EK_COMPONENT(EnemyJumpState)
 public:
  static constexpr float kTakeOffDelay = 0.1f;  // s from entry to the impulse
  static constexpr float kAirborneAfter = 0.6f; // s from the impulse until landing counts

  ek::Vec2 jumpForce;            // impulse: x along the facing, y up
  float jumpForceDuration = 2;   // carried, not consulted
  bool isJumping = false;
  ek::Handle<LayerChecker> groundChecker;
  bool hadRigidBody2D = false;   // the enemy had its own body (else one is lent for the jump)

  void OnEnterState() override;
  void OnUpdateState() override;
  void OnExitState() override;
  void declareFields(ek::Fields& f) override;

 private:
  ek::Routine _Jump();
  void removeLentBody();
};

class EnemyJumpRightLeftState : public EnemyState {
  EK_COMPONENT(EnemyJumpRightLeftState)
 public:
  std::string idleAnimation;
  std::string jumpAnimation;
  float waitDuration = 0.4f;  // s on the ground between hops
  ek::Vec2 jumpForce;
  ek::Handle<LayerChecker> blockChecker;
  ek::Handle<LayerChecker> fallChecker;
  ek::Handle<LayerChecker> groundChecker;
  bool isJumping = false;
  bool startedJumping = false;
  bool finishJump = false;
  float jumpDuration = 0.5f;  // s after the impulse until landing counts

  void OnEnterState() override;
  void OnUpdateState() override;
  void OnExitState() override;
  void declareFields(ek::Fields& f) override;

 private:
  ek::Routine _Hop();
};
