#pragma once
/// A chest: any hit opens it, and it flings out a handful of rewards, one every 0.2 s.

#include <string>
#include <vector>

#include "engine/core/component.h"
#include "game/combat/i_damage_reporter.h"

class ChestController : public ek::Component, public CombatSystem2D::IDamageReporter {
  EK_COMPONENT(ChestController)

 public:
  /// Not used: chests open without keys.
  std::string keyPrefab;
  /// Templates of what may fly out; each reward is one of them, drawn at random.
  std::vector<std::string> collectables;
  /// The most rewards a chest gives; it gives at least 70 % of that.
  int maxObjectsToGive = 10;
  bool destroyed = false;
  std::string openSfx;

  void declareFields(ek::Fields& f) override;
  void report(nlohmann::json& entry) const override;

  void TakeDamage(int damagePoints) override;
  void Die() override {}

 private:
  ek::Routine _Open();
  int given_ = 0;
};
