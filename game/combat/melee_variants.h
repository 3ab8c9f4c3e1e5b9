#pragma once
// Two plain melee weapons for scene data, swung like the hero's sword but hurting only
// objects with their target tag.

#include <string>

#include "game/combat/melee_swing.h"
#include "game/combat/tag_id.h"

/// Single clips, played only when set.
class MeleeController : public MeleeSwing {
  EK_COMPONENT(MeleeController)

 public:
  int damagePoints = 10;
  TagId targetTag = TagId::Enemy;
  std::string weaponSfx, damageSfx;

  void declareFields(ek::Fields& f) override {
    f("damagePoints", damagePoints)("targetTag", targetTag)("weaponSfx", weaponSfx)("damageSfx", damageSfx);
  }
  void Attack(float attackDuration) { Attack(0, attackDuration); }
  void Attack(float delay, float attackDuration);
  void onTriggerEnter2D(ek::Collider2D& other) override;
};

namespace CombatSystem2D {

/// Silent swings; reacts to solid contacts too, and plays its damage clip after every touch
/// of the target tag, whether or not the object could take damage.
class SwordController : public MeleeSwing {
  EK_COMPONENT(CombatSystem2D.SwordController)

 public:
  int damagePoints = 10;
  TagId targetTag = TagId::Enemy;
  std::string damageSfx;

  void declareFields(ek::Fields& f) override {
    f("damagePoints", damagePoints)("targetTag", targetTag)("damageSfx", damageSfx);
  }
  void Attack(float delay, float attackDuration) { startSwing(delay, attackDuration); }
  void onTriggerEnter2D(ek::Collider2D& other) override;
  void onCollisionEnter2D(const ek::Collision2D& collision) override;

 private:
  void touch(ek::GameObject& target);
};

}  // namespace CombatSystem2D
