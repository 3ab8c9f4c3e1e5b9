/*
 * Starts the shared swing with a sound, then hurts what enters the zone while it is open.
 */
#include "game/combat/sword_controller.h"

#include "engine/core/game_object.h"
#include "game/audio/sfx.h"
#include "game/combat/i_damage_reporter.h"

void SwordController::Attack(float delay, float attackDuration) {
  PlaySfx(weaponSfx);
  startSwing(delay, attackDuration);
}

void SwordController::onTriggerEnter2D(ek::Collider2D& other) {
  ek::GameObject& target = other.gameObject();
  // "Destructible" has no TagId value, so it is compared as a plain string beside the configurable
  // tag.
  if (!target.compareTag(ek::enumName(targetTag)) && !target.compareTag("Destructible")) return;
  CombatSystem2D::IDamageReporter* receiver = CombatSystem2D::DamageReporterOf(&target);
  if (!receiver) return;
  receiver->TakeDamage(damagePoints);
  PlaySfx(damageSfx);
}
