/*
 * Counts hits and lowers health, then either breaks or refills after a delay once health reaches
 * 0. TakeDamage() drives all of this, and the flash and the bar follow each hit it accepts.
 */
#include "game/combat/training_target.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/physics/collider_2d.h"
#include "engine/render/sprite_renderer.h"
#include "game/combat/damage_feedback_effect.h"

void TrainingTarget::declareFields(ek::Fields& f) {
  f("maxHealth", maxHealth)("breakable", breakable)("refillDelay", refillDelay)("breakEffect", breakEffect);
  f("healthBar", healthBar)("damageFeedbackEffect", damageFeedbackEffect);
}

void TrainingTarget::awake() {
  if (!damageFeedbackEffect)
    damageFeedbackEffect = gameObject().getComponentInChildren<CombatSystem2D::DamageFeedbackEffect>(true);
  health = static_cast<float>(maxHealth);
  showHealth();
}

void TrainingTarget::TakeDamage(int damagePoints) {
  if (broken) return;
  ++hits;
  bool wasAlive = health > 0;
  health = std::max(0.0f, health - static_cast<float>(damagePoints));
  if (auto* flash = damageFeedbackEffect.get()) flash->PlayBlinkDamageEffect(kFlashDuration);
  showHealth();
  // Only the hit that brings health from above 0 down to 0 goes on, so hits during the refill wait
  // are counted but start no second refill. With maxHealth 10, three hits of 4 leave 6, 2 and 0,
  // and the third goes on.
  if (!wasAlive || health > 0) return;
  if (breakable) Break();
  else startRoutine(_Refill());
}

void TrainingTarget::showHealth() {
  ek::GameObject* bar = healthBar.get();
  if (!bar) return;
  ek::Vec3 scale = bar->transform().localScale();
  // The x scale is the share of health left, 6 of 10 giving 0.6; the test avoids dividing by 0.
  scale.x = maxHealth > 0 ? health / static_cast<float>(maxHealth) : 0;
  bar->transform().setLocalScale(scale);
}

void TrainingTarget::Break() {
  // From here on TakeDamage() returns early, so later hits are not even counted.
  broken = true;
  for (ek::Collider2D* collider : gameObject().getComponents<ek::Collider2D>()) collider->setEnabled(false);
  for (ek::SpriteRenderer* sprite : gameObject().getComponentsInChildren<ek::SpriteRenderer>()) sprite->setEnabled(false);
  if (!breakEffect.empty()) world().instantiate(breakEffect, transform().position());
}

ek::Routine TrainingTarget::_Refill() {
  co_await ek::Wait(refillDelay);
  health = static_cast<float>(maxHealth);
  showHealth();
}

void TrainingTarget::report(nlohmann::json& entry) const {
  entry["combatTarget"] = {{"health", health}, {"maxHealth", maxHealth}, {"hits", hits}, {"broken", broken}};
}
