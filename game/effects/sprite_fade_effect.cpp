#include "game/effects/sprite_fade_effect.h"

#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/core/world.h"

void SpriteFadeEffect::declareFields(ek::Fields& f) {
  f("fadeSpeed", fadeSpeed)("spriteRenderer", spriteRenderer)("fadeIn", fadeIn)("fadeOut", fadeOut)(
      "initialColor", initialColor);
}

void SpriteFadeEffect::awake() {
  if (!spriteRenderer) spriteRenderer = gameObject().getComponentInChildren<ek::SpriteRenderer>(true);
}

void SpriteFadeEffect::update() {
  if (fadeIn) {
    fadeIn = false;
    FadeIn();
  }
  if (fadeOut) {
    fadeOut = false;
    FadeOut();
  }
}

float SpriteFadeEffect::alpha() const {
  ek::SpriteRenderer* sprite = spriteRenderer.get();
  return sprite ? sprite->color.a : 0;
}

void SpriteFadeEffect::setAlpha(float alpha) {
  if (ek::SpriteRenderer* sprite = spriteRenderer.get()) {
    sprite->color = initialColor;
    sprite->color.a = std::clamp(alpha, 0.0f, 1.0f);
  }
}

bool SpriteFadeEffect::ScreenIsShowing() const { return spriteRenderer && alpha() >= 1; }

ek::Routine SpriteFadeEffect::_FadeIn() {
  if (ek::SpriteRenderer* sprite = spriteRenderer.get()) sprite->gameObject().setActive(true);
  setAlpha(0);
  while (spriteRenderer && fadeSpeed > 0 && alpha() < 1) {
    setAlpha(alpha() + fadeSpeed * world().clock().deltaTime());
    co_await ek::NextFrame();
  }
  setAlpha(1);
}

ek::Routine SpriteFadeEffect::_FadeOut() {
  setAlpha(1);
  while (spriteRenderer && fadeSpeed > 0 && alpha() > 0) {
    setAlpha(alpha() - fadeSpeed * world().clock().deltaTime());
    co_await ek::NextFrame();
  }
  setAlpha(0);
}

ek::Routine SpriteFadeEffect::_FadeOutAndDisable() {
  co_await _FadeOut();
  gameObject().setActive(false);
}
