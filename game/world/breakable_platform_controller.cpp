/*
 * Runs a platform through breaking, falling and coming back. lateUpdate polls the sensor and, in
 * state None alone, starts _Break, which carries the whole cycle until the state is None again.
 * The sprite holder is what drops, while the collider is switched off for the fall and the wait.
 */
#include "game/world/breakable_platform_controller.h"

#include <nlohmann/json.hpp>

#include "engine/core/game_object.h"
#include "engine/physics/collider_2d.h"
#include "engine/render/sprite_renderer.h"
#include "game/combat/damage_feedback_effect.h"
#include "game/player/sensors/layer_checker.h"

namespace {
constexpr float kFallDepth = 20;  // units the platform drops before it waits to come back
}

void BreakablePlatformController::declareFields(ek::Fields& f) {
  f("respawnDelay", respawnDelay)("fallSpeed", fallSpeed)("targetTag", targetTag)("spriteHolder", spriteHolder);
  f("playerChecker", playerChecker)("damageSprites", damageSprites)("collider2D", collider2D)("damageDelay", damageDelay);
}

void BreakablePlatformController::report(nlohmann::json& entry) const {
  entry["breakablePlatform"] = {{"state", ek::enumName(breakablePlatformState)}};
}

void BreakablePlatformController::awake() {
  if (!collider2D) collider2D = gameObject().getComponent<ek::Collider2D>();
  // Taken once, this position is both the zero from which the fall is measured and the place the
  // sprite returns to.
  if (ek::SpriteRenderer* sprite = spriteHolder.get()) spriteHolderInitialPosition = sprite->transform().position();
}

void BreakablePlatformController::lateUpdate() {
  if (breakablePlatformState != BreakablePlatformState::None) return;
  LayerChecker* sensor = playerChecker.get();
  if (!sensor || !sensor->isTouching()) return;
  // Set before the routine starts, so that later frames with the hero still on the sensor do not
  // start a second one.
  breakablePlatformState = BreakablePlatformState::StartBreaking;
  startRoutine(_Break());
}

void BreakablePlatformController::showDamage(std::size_t index) {
  ek::SpriteRenderer* sprite = spriteHolder.get();
  if (sprite && index < damageSprites.size()) sprite->sprite = damageSprites[index];
}

void BreakablePlatformController::blink(bool on) {
  ek::SpriteRenderer* sprite = spriteHolder.get();
  auto* effect = sprite ? sprite->gameObject().getComponent<CombatSystem2D::DamageFeedbackEffect>() : nullptr;
  if (!effect) return;
  if (on) effect->PlayBlinkDamageEffect();
  else effect->StopBlinkDamageEffect();
}

ek::Routine BreakablePlatformController::_Break() {
  // Integer division: 5 pictures give index 2, and so do 4. Blinking starts at that picture and
  // lasts until the platform is back.
  middleSpriteNumber = static_cast<int>(damageSprites.size() / 2);
  for (std::size_t i = 0; i < damageSprites.size(); ++i) {
    showDamage(i);
    if (static_cast<int>(i) == middleSpriteNumber) blink(true);
    co_await ek::Wait(damageDelay);
  }
  // The footing goes only after the last picture has had its full damageDelay: 5 pictures of 1 s
  // each hold for 5 s.
  if (ek::Collider2D* collider = collider2D.get()) collider->setEnabled(false);
  breakablePlatformState = BreakablePlatformState::Fall;
  // The handle is read afresh each frame. If the sprite is destroyed during the fall, the loop
  // ends and the collider still comes back after the delay.
  while (ek::SpriteRenderer* sprite = spriteHolder.get()) {
    if (spriteHolderInitialPosition.y - sprite->transform().position().y >= kFallDepth) break;
    sprite->transform().translate({0, -fallSpeed, 0});
    co_await ek::NextFrame();
  }
  co_await ek::Wait(respawnDelay);
  if (ek::SpriteRenderer* sprite = spriteHolder.get()) sprite->transform().setPosition(spriteHolderInitialPosition);
  // Nothing waits from here on, so the blink, state, collider and first picture are all restored
  // in one step.
  blink(false);
  breakablePlatformState = BreakablePlatformState::None;
  if (ek::Collider2D* collider = collider2D.get()) collider->setEnabled(true);
  showDamage(0);
}
