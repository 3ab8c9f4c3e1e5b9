/*
 * Animates one sprite's flash amount through routines that share playBlinkEffect. The flag is
 * raised before a blink starts, and lowering it ends the blink: the endless one by its loop test,
 * the timed one on its next pass.
 */
#include "game/combat/damage_feedback_effect.h"

#include <cmath>
#include <nlohmann/json.hpp>

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/render/sprite_renderer.h"

namespace CombatSystem2D {

void DamageFeedbackEffect::awake() { renderer = gameObject().getComponent<ek::SpriteRenderer>(); }

float DamageFeedbackEffect::flashAmount() const {
  ek::SpriteRenderer* sprite = renderer.get();
  return sprite ? sprite->flashAmount : 0;
}

void DamageFeedbackEffect::setFlashAmount(float amount) {
  if (ek::SpriteRenderer* sprite = renderer.get()) sprite->flashAmount = amount;
}

float DamageFeedbackEffect::blinkValue(float scale) const {
  // With blinkSpeed 10 and scale 1, time 0 gives cos 0 = 1, while 0.2 seconds gives cos 2, about
  // -0.42, which becomes minAmount.
  float value = static_cast<float>(std::cos(world().clock().time() * blinkSpeed)) * scale;
  return value < 0 ? minAmount : value;
}

void DamageFeedbackEffect::PlayBlinkDamageEffect() {
  playBlinkEffect = true;
  // A timed blink left running would lower the shared flag when its time ran out and end this one
  // too.
  stopAllRoutines();
  startRoutine(_EndlessBlink());
}

void DamageFeedbackEffect::PlayBlinkDamageEffect(float time) {
  if (playBlinkEffect) return;
  playBlinkEffect = true;
  startRoutine(_TimedBlink(time));
}

void DamageFeedbackEffect::StopBlinkDamageEffect() {
  playBlinkEffect = false;
  setFlashAmount(0);
}

ek::Routine DamageFeedbackEffect::_Flash() {
  setFlashAmount(1);
  co_await ek::Wait(kFlashDuration);
  setFlashAmount(0);
}

ek::Routine DamageFeedbackEffect::_EndlessBlink() {
  while (playBlinkEffect) {
    setFlashAmount(blinkValue(1));
    co_await ek::NextFrame();
  }
}

ek::Routine DamageFeedbackEffect::_TimedBlink(float time) {
  float elapsed = 0;
  while (true) {
    if (!playBlinkEffect) {
      StopBlinkDamageEffect();
      break;
    }
    setFlashAmount(blinkValue(maxAmount));
    elapsed += world().clock().deltaTime();
    // Only lowers the flag; the next pass clears the flash. For a time of 0.25 and frames of 0.1
    // seconds, the third pass ends the blink and the fourth resets the sprite.
    if (elapsed > time) playBlinkEffect = false;
    co_await ek::NextFrame();
  }
}

void DamageFeedbackEffect::report(nlohmann::json& entry) const {
  entry["damageFeedback"] = {{"flashAmount", flashAmount()}, {"playBlinkEffect", playBlinkEffect}};
}

}  // namespace CombatSystem2D
