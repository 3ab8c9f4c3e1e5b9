#pragma once
/// Things that shatter: a prop (a vase, a crate) that breaks at the first hit, a chandelier
/// that breaks after a few hits or when the hero touches it, and a hanging light that bursts
/// when it hits the ground. Their debris flies off and some spill collectables.

#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/object.h"
#include "game/combat/i_damage_reporter.h"

namespace CombatSystem2D {
class DamageFeedbackEffect;
}

class PropContainerController : public ek::Component, public CombatSystem2D::IDamageReporter {
  EK_COMPONENT(PropContainerController)

 public:
  std::string breakSfx;
  /// Inactive debris pieces with bodies of their own.
  std::vector<ek::Handle<ek::GameObject>> propParts;
  /// Templates a spill picks from.
  std::vector<std::string> collectables;
  int maxObjectsToGive = 10;
  ek::Handle<ek::GameObject> spriteHolder;
  float minForceX = 4, maxForceX = 7, minForceY = 4, maxForceY = 7;

  void declareFields(ek::Fields& f) override;
  /// Any hit breaks it.
  void TakeDamage(int damagePoints) override;
  void Die() override {}
};

class LightsController : public ek::Component, public CombatSystem2D::IDamageReporter {
  EK_COMPONENT(LightsController)

 public:
  std::string breakSfx;
  float health = 1;
  std::vector<ek::Handle<ek::GameObject>> propParts;
  std::vector<ek::Handle<CombatSystem2D::DamageFeedbackEffect>> damageFeedbackEffect;
  /// Where the damage object appears when it breaks.
  ek::Handle<ek::GameObject> dashPoint;
  std::string damagePrefab;
  std::vector<std::string> collectables;
  int maxObjectsToGive = 10;
  /// A touch of the hero counts as a hit.
  bool canFall = false;

  void declareFields(ek::Fields& f) override;
  void onCollisionEnter2D(const ek::Collision2D& collision) override;
  void onTriggerEnter2D(ek::Collider2D& other) override;
  /// Each hit costs one point of health, whatever its damage.
  void TakeDamage(int damagePoints) override;
  void Die() override {}

 private:
  bool broken_ = false;
};

class LightsFallController : public ek::Component {
  EK_COMPONENT(LightsFallController)

 public:
  /// The damage object, on for a moment when it bursts.
  ek::Handle<ek::GameObject> damage;
  bool active = true;
  std::vector<ek::Handle<ek::GameObject>> propParts;
  std::string breakSfx;

  void declareFields(ek::Fields& f) override { f("damage", damage)("active", active)("propParts", propParts)("breakSfx", breakSfx); }
  void onCollisionEnter2D(const ek::Collision2D& collision) override;
  void onTriggerEnter2D(ek::Collider2D& other) override;

 private:
  void burst();
  ek::Routine _Burst();
};

/// Detaches each debris piece, turns it at random and throws it to a random side with an
/// impulse of (side × an integer in [minX, maxX), an integer in [minY, maxY)).
void ScatterDebris(ek::World& world, const std::vector<ek::Handle<ek::GameObject>>& parts, int minX, int maxX, int minY,
                   int maxY);
/// When `spill` (the caller's roll), spawns between 70 % and all of `maxObjects` collectables (picked
/// at random from `templates`) at `at`, each thrown to a random side by `force`; returns how
/// many were spawned.
struct SpillForce {
  float minX, maxX, minY, maxY;
  bool whole;  // integer forces (upper bound excluded) instead of real ones
};
int SpillCollectables(ek::World& world, bool spill, const std::vector<std::string>& templates, int maxObjects, ek::Vec2 at,
                      SpillForce force);
