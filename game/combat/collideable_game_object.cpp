/*
 * Turns trigger and collision contacts into hits. Both callbacks reset the collider, then check
 * canApplyDamage and the layer and tag filter before they hand the touched object to ApplyDamage.
 * That method runs the subclass hooks around the effect and the damage in a fixed order.
 */
#include "game/combat/collideable_game_object.h"

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/physics/collider_2d.h"
#include "engine/physics/collision_2d.h"
#include "game/audio/sfx.h"
#include "game/combat/i_damage_reporter.h"
#include "game/combat/target_test.h"

namespace CombatSystem2D {

void CollideableGameObject::declareFields(ek::Fields& f) {
  f("impactEffect", impactEffect)("initialSfx", initialSfx)("impactSfx", impactSfx)("damagePoints", damagePoints);
  f("targetLayerMask", targetLayerMask)("targetTags", targetTags)("canApplyDamage", canApplyDamage);
}

void CollideableGameObject::onEnable() { PlaySfx(initialSfx); }

void CollideableGameObject::InitializeComponent(std::vector<std::string> tags, ek::LayerMask mask, int points) {
  targetTags = std::move(tags);
  targetLayerMask = mask;
  damagePoints = points;
}

void CollideableGameObject::resetCollider() {
  if (ek::Collider2D* collider = gameObject().getComponent<ek::Collider2D>()) {
    collider->setEnabled(false);
    collider->setEnabled(true);
  }
}

void CollideableGameObject::onTriggerEnter2D(ek::Collider2D& other) {
  resetCollider();
  if (canApplyDamage && IsTarget(targetLayerMask, targetTags, other)) ApplyDamage(other.gameObject());
}

void CollideableGameObject::onCollisionEnter2D(const ek::Collision2D& collision) {
  resetCollider();
  if (canApplyDamage && IsTarget(targetLayerMask, targetTags, collision)) ApplyDamage(*collision.gameObject);
}

void CollideableGameObject::ApplyDamage(ek::GameObject& target) {
  hitted = true;
  OnTargetHit();
  // An object that is already inactive here, for example switched off by OnTargetHit, gives
  // neither sound nor effect.
  if (!impactEffect.empty() && gameObject().activeInHierarchy()) {
    PlaySfx(impactSfx);
    world().instantiate(impactEffect, transform().position());
  }
  // A target that cannot take damage skips this block, but the hit still finishes below.
  if (IDamageReporter* receiver = DamageReporterOf(&target)) {
    OnBeginApplyDamage();
    receiver->TakeDamage(damagePoints);
    OnEndApplyDamage();
  }
  appliedDamage = true;
  // Comes last because a subclass may destroy this object here, as BasicProjectileController does.
  OnEndTargetHit();
}

}  // namespace CombatSystem2D
