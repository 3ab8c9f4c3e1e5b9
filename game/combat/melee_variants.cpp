/*
 * Connects the shared swing to damage for two weapons: Attack() starts the swing, and contacts
 * reported by physics are filtered by tag before TakeDamage() is called.
 */
#include "game/combat/melee_variants.h"

#include "engine/core/game_object.h"
#include "engine/physics/collision_2d.h"
#include "game/audio/sfx.h"
#include "game/combat/i_damage_reporter.h"

void MeleeController::Attack(float delay, float attackDuration) {
  // Sounds at once, before the delay, not when the zone opens.
  PlaySfx(weaponSfx);
  startSwing(delay, attackDuration);
}

void MeleeController::onTriggerEnter2D(ek::Collider2D& other) {
  ek::GameObject& target = other.gameObject();
  if (!target.compareTag(ek::enumName(targetTag))) return;
  // An object with the right tag but no receiver gets neither damage nor the damage clip.
  if (CombatSystem2D::IDamageReporter* receiver = CombatSystem2D::DamageReporterOf(&target)) {
    receiver->TakeDamage(damagePoints);
    PlaySfx(damageSfx);
  }
}

namespace CombatSystem2D {

void SwordController::onTriggerEnter2D(ek::Collider2D& other) { touch(other.gameObject()); }

void SwordController::onCollisionEnter2D(const ek::Collision2D& collision) {
  if (collision.gameObject) touch(*collision.gameObject);
}

void SwordController::touch(ek::GameObject& target) {
  if (!target.compareTag(ek::enumName(targetTag))) return;
  if (IDamageReporter* receiver = DamageReporterOf(&target)) receiver->TakeDamage(damagePoints);
  PlaySfx(damageSfx);
}

}  // namespace CombatSystem2D
