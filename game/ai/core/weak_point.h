#pragma once
// A weak point: a hittable child of an enemy that passes every hit on to the enemy's
// TakeDamageFromWeakPoint (the only way to hurt an enemy that uses weak points).

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/object.h"
#include "game/combat/damage_feedback_effect.h"
#include "game/combat/i_damage_reporter.h"

class WeakPoint : public ek::Component, public CombatSystem2D::IDamageReporter {
  EK_COMPONENT(WeakPoint)
 public:
  static constexpr float kBlinkSeconds = 0.2f;

  ek::Handle<CombatSystem2D::DamageFeedbackEffect> damageFeedbackEffect;
  ek::Handle<ek::GameObject> targetDamage;  // the enemy's object

  void TakeDamage(int damagePoints) override;
  void Die() override {}
  void declareFields(ek::Fields& f) override { f("damageFeedbackEffect", damageFeedbackEffect)("targetDamage", targetDamage); }
};
