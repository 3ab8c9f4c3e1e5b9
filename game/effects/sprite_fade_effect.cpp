/*
 * Gives the base class's fade a sprite to act on: the transparency is read from and written to the
 * sprite's colour, and its object is activated before a fade-in.
 */
#include "game/effects/sprite_fade_effect.h"

#include <algorithm>

#include "engine/core/game_object.h"

void SpriteFadeEffect::declareFields(ek::Fields& f) {
  AlphaFadeEffect::declareFields(f);
  f("spriteRenderer", spriteRenderer)("initialColor", initialColor);
}

void SpriteFadeEffect::awake() {
  if (!spriteRenderer) spriteRenderer = gameObject().getComponentInChildren<ek::SpriteRenderer>(true);
}

float SpriteFadeEffect::alpha() const {
  ek::SpriteRenderer* sprite = spriteRenderer.get();
  return sprite ? sprite->color.a : 0;
}

void SpriteFadeEffect::setAlpha(float alpha) {
  if (ek::SpriteRenderer* sprite = spriteRenderer.get()) {
    // Each call replaces the whole colour, so a tint set elsewhere is lost, and the alpha of
    // `initialColor` is overwritten next.
    sprite->color = initialColor;
    sprite->color.a = std::clamp(alpha, 0.0f, 1.0f);
  }
}

void SpriteFadeEffect::prepareFadeIn() {
  if (ek::SpriteRenderer* sprite = spriteRenderer.get()) sprite->gameObject().setActive(true);
}
