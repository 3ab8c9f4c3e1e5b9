/*
 * Uses the object's collider as a hit zone that is opened for a swing and closed again, at once or
 * by a routine after a delay. EnableCollider clears appliedDamage, the first receiver damaged sets
 * it, and later contacts of that swing then do no damage. Both contact callbacks filter the
 * target, tell the listener and go on to ApplyDamage.
 */
#include "game/combat/combat_meele_game_object.h"

#include <nlohmann/json.hpp>

#include "engine/core/game_object.h"
#include "engine/physics/collider_2d.h"
#include "engine/physics/collision_2d.h"
#include "game/combat/target_test.h"

namespace CombatSystem2D {

void CombatMeeleGameObject::declareFields(ek::Fields& f) {
  CombatGameObject::declareFields(f);
  f("feedbackEffect", feedbackEffect)("forceEnableForever", forceEnableForever);
}

void CombatMeeleGameObject::awake() {
  collider = gameObject().getComponent<ek::Collider2D>();
  if (!forceEnableForever) setZone(false);
  appliedDamage = false;
}

bool CombatMeeleGameObject::zoneOpen() const {
  ek::Collider2D* zone = collider.get();
  return zone && zone->enabled();
}

void CombatMeeleGameObject::setZone(bool open) {
  if (ek::Collider2D* zone = collider.get()) zone->setEnabled(open);
}

void CombatMeeleGameObject::showFeedback(bool shown) {
  if (ek::GameObject* effect = feedbackEffect.get()) effect->setActive(shown);
}

void CombatMeeleGameObject::Initialize(IDamageReporter* listener, ek::GameObject* /*holder*/) {
  if (forceEnableForever) {
    // Covers a call made before awake has fetched the collider; with an empty handle setZone would
    // do nothing.
    if (!collider) collider = gameObject().getComponent<ek::Collider2D>();
    setZone(true);
  }
  SetWeaponCombatListener(listener);
  // Has no effect with forceEnableForever, so the zone opened above stays open.
  DisableCollider(0);
}

void CombatMeeleGameObject::EnableCollider() {
  // The guard is cleared before the zone opens, so the first contact of the new swing can damage.
  appliedDamage = false;
  setZone(true);
}

void CombatMeeleGameObject::DisableCollider(float delay) {
  if (!forceEnableForever) startRoutine(_DisableCollider(delay));
}

void CombatMeeleGameObject::Attack(float duration) {
  EnableCollider();
  DisableCollider(duration);
}

ek::Routine CombatMeeleGameObject::_EnableCollider(float delay) {
  co_await ek::Wait(delay);
  EnableCollider();
}

ek::Routine CombatMeeleGameObject::_DisableCollider(float delay) {
  co_await ek::Wait(delay);
  setZone(false);
}

ek::Routine CombatMeeleGameObject::_Attack(float delay, float duration) {
  co_await ek::Wait(delay);
  EnableCollider();
  showFeedback(true);
  co_await ek::Wait(duration);
  setZone(false);
  showFeedback(false);
}

void CombatMeeleGameObject::onTriggerEnter2D(ek::Collider2D& other) {
  if (!IsTarget(targetLayerMask, targetTags, other)) return;
  // The listener hears of every contact that passes the filter, even when the guard or a missing
  // receiver means no damage follows.
  OnHitTarget();
  ApplyDamage(other.gameObject());
}

void CombatMeeleGameObject::onCollisionEnter2D(const ek::Collision2D& collision) {
  if (!IsTarget(targetLayerMask, targetTags, collision)) return;
  OnHitTarget();
  ApplyDamage(*collision.gameObject);
}

void CombatMeeleGameObject::ApplyDamage(ek::GameObject& target) {
  IDamageReporter* receiver = DamageReporterOf(&target);
  // Touching something without a receiver leaves the guard clear, so the same swing can still
  // damage the next target.
  if (!receiver || appliedDamage) return;
  receiver->TakeDamage(damagePoints);
  if (!forceEnableForever) appliedDamage = true;
}

void CombatMeeleGameObject::report(nlohmann::json& entry) const {
  entry["hitZoneOpen"] = zoneOpen();
  entry["appliedDamage"] = appliedDamage;
}

}  // namespace CombatSystem2D
