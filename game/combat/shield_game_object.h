#pragma once
/// A blocking shield: while active it swallows every hit, and for a short while after one it
/// counts as absorbing (an enemy that owns it ignores hits on its body meanwhile).

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "game/combat/i_damage_reporter.h"

namespace ek {
class GameObject;
}

class ShieldGameObject : public ek::Component, public CombatSystem2D::IDamageReporter {
  EK_COMPONENT(ShieldGameObject)

 public:
  /// Seconds a hit keeps the shield absorbing.
  static constexpr float kAbsorbDuration = 0.3f;

  /// Shown on each absorbed hit; hiding it again is the effect's own business.
  ek::Handle<ek::GameObject> impactEffect;
  bool receivingDamage = false;
  bool active = true;

  void declareFields(ek::Fields& f) override { f("impactEffect", impactEffect)("active", active); }
  void report(nlohmann::json& entry) const override;

  void Activate() { active = true; }
  void Desactivate() { active = false; }
  /// Absorbs the hit; the points are discarded.
  void TakeDamage(int damagePoints) override;
  void Die() override {}

 private:
  ek::Routine _Absorb();
};
