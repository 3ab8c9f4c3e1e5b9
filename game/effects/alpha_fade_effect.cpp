/*
 * Starts fades from flags or calls and runs each as a routine that moves the alpha once a frame
 * until it reaches its end value.
 */
#include "game/effects/alpha_fade_effect.h"

#include "engine/core/game_object.h"
#include "engine/core/world.h"

void AlphaFadeEffect::update() {
  if (fadeIn) {
    fadeIn = false;
    FadeIn();
  }
  if (fadeOut) {
    fadeOut = false;
    FadeOut();
  }
}

float AlphaFadeEffect::stepSeconds() const { return world().clock().deltaTime(); }

ek::Routine AlphaFadeEffect::_FadeIn() {
  prepareFadeIn();
  return fade(0, 1);
}

ek::Routine AlphaFadeEffect::_FadeOut() { return fade(1, 0); }

ek::Routine AlphaFadeEffect::_FadeOutAndDisable() {
  co_await _FadeOut();
  gameObject().setActive(false);
}

ek::Routine AlphaFadeEffect::fade(float from, float to) {
  float direction = to > from ? 1.0f : -1.0f;
  setAlpha(from);
  // The sign lets one test serve both ways: fading out at alpha 0.3 gives (0 - 0.3) * -1 = 0.3, so
  // it goes on.
  while (canFade() && fadeSpeed > 0 && (to - alpha()) * direction > 0) {
    setAlpha(alpha() + direction * fadeSpeed * stepSeconds());
    co_await ek::NextFrame();
  }
  setAlpha(to);
}
