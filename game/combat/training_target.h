#pragma once
/// A target to practise on: every hit takes its points off the target's health, flashes it and
/// shrinks its health bar. A dummy fills up again after a pause; a breakable prop breaks at
/// zero (its collider and sprite go, a break effect takes their place) and stays broken.

#include <string>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "game/combat/i_damage_reporter.h"

#include "engine/core/game_object.h"
#include "game/combat/damage_feedback_effect.h"

class TrainingTarget : public ek::Component, public CombatSystem2D::IDamageReporter {
  EK_COMPONENT(TrainingTarget)

 public:
  static constexpr float kFlashDuration = 0.2f;

  int maxHealth = 100;
  float health = -1;  // full when created
  int hits = 0;
  /// Breaks at zero instead of filling up again.
  bool breakable = false;
  bool broken = false;
  float refillDelay = 2;  // seconds after an emptying hit until a dummy is full again
  std::string breakEffect;  // template spawned where the prop broke
  ek::Handle<ek::GameObject> healthBar;  // scaled horizontally with the health left
  ek::Handle<CombatSystem2D::DamageFeedbackEffect> damageFeedbackEffect;

  void declareFields(ek::Fields& f) override;
  void awake() override;
  void report(nlohmann::json& entry) const override;

  void TakeDamage(int damagePoints) override;
  /// Targets are not killed outright.
  void Die() override {}

 private:
  void showHealth();
  void Break();
  ek::Routine _Refill();
};
