#pragma once
/// The hero's sword: the hero's attack code swings it with a delay and a window. Everything
/// with the target tag or tagged "Destructible" that enters the open zone is hurt, once per
/// entry (the sword has no single-hit guard).

#include <string>
#include <vector>

#include "game/combat/melee_swing.h"
#include "game/combat/tag_id.h"

class SwordController : public MeleeSwing {
  EK_COMPONENT(SwordController)

 public:
  /// Points per touch; scene data, never changed while playing (the equipped weapon's own
  /// points do not feed it).
  int damagePoints = 10;
  TagId targetTag = TagId::Enemy;
  std::vector<std::string> weaponSfx;  // one plays at random as a swing starts
  std::vector<std::string> damageSfx;  // one plays at random on each damaging touch

  void declareFields(ek::Fields& f) override {
    f("damagePoints", damagePoints)("targetTag", targetTag)("weaponSfx", weaponSfx)("damageSfx", damageSfx);
  }
  /// Opens the zone `delay` seconds from now for `attackDuration` seconds.
  void Attack(float delay, float attackDuration);
  void onTriggerEnter2D(ek::Collider2D& other) override;
};
