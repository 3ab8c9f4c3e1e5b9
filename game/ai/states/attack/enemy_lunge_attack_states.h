#pragma once
// Attacks that carry the enemy to the hero before the blow: a straight dash along a
// direction fixed at entry, and a leap that strikes on landing.

#include <memory>
#include <string>

#include "engine/core/math.h"
#include "engine/core/object.h"
#include "game/ai/core/enemy_state.h"
#include "game/camera/boundary_data.h"
#include "game/combat/combat_meele_game_object.h"

class EnemyDashAttackState : public EnemyState {
  EK_COMPONENT(EnemyDashAttackState)
 public:
  std::string dashAnimation;
  std::string attackAnimation;
  float dashSpeed = 12;
  float minDistance = 0.4f;  // closer than this: strike (and refuse to start)
  ek::Handle<CombatSystem2D::CombatMeeleGameObject> meeleWeapon;
  ek::Handle<LayerChecker> enemyVision;
  float attackDuration = 0.4f;
  float delayActivation = 0.1f;
  float weaponDurationActive = 0.2f;
  /// Keep the dash inside the camera's current area: starting outside it, the enemy dashes
  /// towards the camera, and it strikes as soon as it finds itself outside.
  bool mustCheckBoundaries = false;
  bool IsFinishingDashingAttack = false;
  bool IsDoingDashingAttack = false;
  bool isUsingRigidBody = false;
  ek::Vec2 direction;
  float distance = 0;
  /// The camera's area when the dash began (world coordinates); none without a camera area.
  std::shared_ptr<BoundaryData> boundaryData;

  bool StateCanBeExecuted() override;
  void OnEnterState() override;
  void OnUpdateState() override;
  void OnExitState() override;
  virtual void OnEnteredState() {}
  virtual void OnExitStateExecuted() {}
  void declareFields(ek::Fields& f) override;

 private:
  float distanceToHero() const;
  /// True when boundaries are checked and the enemy stands outside them.
  bool outOfBoundaries() const;
  ek::Routine _FinishDash();
};

class EnemyJumpAttackState : public EnemyState {
  EK_COMPONENT(EnemyJumpAttackState)
 public:
  static constexpr float kAirborneAfter = 0.6f;  // s after the leap until landing counts

  std::string jumpAnimation;
  std::string attackAnimation;
  ek::Vec2 jumpForce;
  ek::Handle<CombatSystem2D::CombatMeeleGameObject> meeleWeapon;
  ek::Handle<LayerChecker> groundChecker;
  ek::Handle<LayerChecker> enemyVision;
  float maxDistanceToJump = 12;
  float attackDuration = 0.4f;
  float delayActivation = 0.1f;
  float weaponDurationActive = 0.2f;
  bool IsFinishingDashingAttack = false;
  bool IsDoingDashingAttack = false;
  bool isUsingRigidBody = false;
  bool attackAtHighestPoint = false;  // no leap at all
  float distance = 0;
  bool isJumping = false;
  bool isFinishingJumping = false;

  bool StateCanBeExecuted() override;
  void OnEnterState() override;
  void OnUpdateState() override;
  void OnExitState() override;
  virtual void OnEnteredState() {}
  virtual void OnExitStateExecuted() {}
  void declareFields(ek::Fields& f) override;

 private:
  ek::Routine _Leap();
  ek::Routine _LandingBlow();
  void settleBody();
};
