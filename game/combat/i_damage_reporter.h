#pragma once
/// The damage contract: whatever can be hurt implements IDamageReporter, and whatever hurts
/// finds it on the object it touched and calls it. Health, death and invulnerability belong
/// to the receiver; a deliverer only passes its own points, unscaled.

#include "engine/core/game_object.h"

namespace CombatSystem2D {

class IDamageReporter {
 public:
  virtual ~IDamageReporter() = default;
  /// The receiver subtracts `damagePoints` from its own health (or ignores the hit) and
  /// plays its own feedback.
  virtual void TakeDamage(int damagePoints) = 0;
  /// Kill outright, bypassing health (kill zones). Many receivers do nothing here.
  virtual void Die() = 0;
};

/// The first receiver on `object` (not its parents or children), or null.
inline IDamageReporter* DamageReporterOf(ek::GameObject* object) {
  return object ? object->getComponent<IDamageReporter>() : nullptr;
}

}  // namespace CombatSystem2D
