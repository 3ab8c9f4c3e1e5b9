/*
 * Turns contacts into damage: trigger overlaps and solid contacts both end in touch(), which
 * filters by tag, hurts the receiver and starts _Rearm() to rest the collider.
 */
#include "game/combat/damage_deliver.h"

#include "engine/core/game_object.h"
#include "engine/physics/collider_2d.h"
#include "engine/physics/collision_2d.h"
#include "game/combat/i_damage_reporter.h"

void DamageDeliver::onTriggerEnter2D(ek::Collider2D& other) { touch(other.gameObject()); }

void DamageDeliver::onCollisionEnter2D(const ek::Collision2D& collision) {
  if (collision.gameObject) touch(*collision.gameObject);
}

void DamageDeliver::touch(ek::GameObject& other) {
  for (TagId tag : targetTags) {
    if (!other.compareTag(ek::enumName(tag))) continue;
    CombatSystem2D::IDamageReporter* receiver = CombatSystem2D::DamageReporterOf(&other);
    // A listed tag alone is not enough: without a receiver nothing is hurt and the collider stays
    // on for the next contact.
    if (!receiver) continue;
    if (forceDie) receiver->Die();
    else receiver->TakeDamage(damagePoints);
    startRoutine(_Rearm());
  }
}

void DamageDeliver::setColliderEnabled(bool enabled) {
  if (ek::Collider2D* collider = gameObject().getComponent<ek::Collider2D>()) collider->setEnabled(enabled);
}

ek::Routine DamageDeliver::_Rearm() {
  setColliderEnabled(false);
  co_await ek::Wait(kRearmDelay);
  setColliderEnabled(true);
}
