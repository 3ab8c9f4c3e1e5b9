/*
 * Changes a sprite's alpha through routines while writing back the colour held in currentColor.
 * The repeating blink runs while playBlinkEffect is up, and a timed blink adds a second routine
 * that calls StopBlinkEffect when the time is over. Single blinks and fades run without the flag
 * and end by setting their final alpha.
 */
#include "game/effects/blink_effect.h"

#include <cmath>
#include <nlohmann/json.hpp>

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/render/sprite_renderer.h"

void BlinkEffect::awake() {
  spriteRenderer = gameObject().getComponent<ek::SpriteRenderer>();
  if (ek::SpriteRenderer* sprite = spriteRenderer.get()) currentColor = sprite->color;
}

bool BlinkEffect::onMessage(std::string_view name, const ek::MessageArg& arg) {
  if (name == "PlayBlinkEffect") {
    // Scene data may carry the duration as a float or a whole number, so both are accepted; an
    // argument of another type starts an endless blink.
    if (const float* seconds = std::get_if<float>(&arg)) PlayBlinkEffect(*seconds);
    else if (const int* whole = std::get_if<int>(&arg)) PlayBlinkEffect(static_cast<float>(*whole));
    else PlayBlinkEffect();
    return true;
  }
  if (name != "StopBlinkEffect") return false;
  StopBlinkEffect();
  return true;
}

void BlinkEffect::report(nlohmann::json& entry) const {
  entry["blink"] = {{"playBlinkEffect", playBlinkEffect}, {"alpha", alpha()}};
}

float BlinkEffect::alpha() const {
  ek::SpriteRenderer* sprite = spriteRenderer.get();
  return sprite ? sprite->color.a : 0;
}

void BlinkEffect::setAlpha(float alpha) {
  if (ek::SpriteRenderer* sprite = spriteRenderer.get()) sprite->color = {currentColor.r, currentColor.g, currentColor.b, alpha};
}

ek::Routine BlinkEffect::_SingleBlink() {
  setAlpha(0);
  co_await ek::Wait(kSingleBlinkDuration);
  setAlpha(1);
}

void BlinkEffect::PlayBlinkEffect() {
  playBlinkEffect = true;
  startRoutine(_Blink());
}

void BlinkEffect::PlayBlinkEffect(float duration) {
  PlayBlinkEffect();
  startRoutine(_StopAfter(duration));
}

ek::Routine BlinkEffect::_Blink() {
  while (playBlinkEffect) {
    float value = static_cast<float>(std::cos(world().clock().time() * blinkSpeed)) * maxBlinkAmount;
    // With maxBlinkAmount 0.4, a cosine of 0.5 gives alpha 0.2 and one of -0.5 gives 0.4. The
    // sprite holds 0.4 through the negative half and dips to 0 around it.
    setAlpha(value < 0 ? maxBlinkAmount : value);
    co_await ek::NextFrame();
  }
}

ek::Routine BlinkEffect::_StopAfter(float duration) {
  co_await ek::Wait(duration);
  StopBlinkEffect();
}

void BlinkEffect::StopBlinkEffect() {
  playBlinkEffect = false;
  setAlpha(1);
}

void BlinkEffect::Dissapear() {
  playBlinkEffect = false;
  // Allows a call before awake has fetched the sprite. The colour is taken along with it, as
  // setAlpha would otherwise paint the sprite in the default white.
  if (!spriteRenderer) {
    spriteRenderer = gameObject().getComponent<ek::SpriteRenderer>();
    if (ek::SpriteRenderer* sprite = spriteRenderer.get()) currentColor = sprite->color;
  }
  setAlpha(0);
}

// `speed` is signed: up for a fade-in, down for a fade-out.
ek::Routine BlinkEffect::_Fade(float from, float to, float speed) {
  setAlpha(from);
  if (ek::SpriteRenderer* sprite = spriteRenderer.get()) currentColor = {sprite->color.r, sprite->color.g, sprite->color.b, 1};
  float value = from;
  while (speed > 0 ? value < to : value > to) {
    value += speed * world().clock().deltaTime();
    // Only the written alpha is clamped; value itself may pass the target, which ends the loop.
    // From 0 at speed 1 with 0.4 s frames it runs 0.4, 0.8, 1.2, and the last is shown as 1.
    setAlpha(ek::clamp(value, 0, 1));
    co_await ek::NextFrame();
  }
  setAlpha(to);
}
