#pragma once
/// Fades a sprite in and out through its transparency; the hero's door passages wait for
/// these fades.

#include "engine/core/math.h"
#include "engine/render/sprite_renderer.h"
#include "game/effects/alpha_fade_effect.h"

class SpriteFadeEffect : public AlphaFadeEffect {
  EK_COMPONENT(SpriteFadeEffect)

 public:
  /// The sprite faded; the first one on this object or below when not set.
  ek::Handle<ek::SpriteRenderer> spriteRenderer;
  /// The colour the sprite is given when a fade starts (its transparency aside).
  ek::Color initialColor = ek::Color::white();

  void declareFields(ek::Fields& f) override;
  void awake() override;

  /// The sprite's transparency; 0 without a sprite.
  float alpha() const override;

 protected:
  void setAlpha(float alpha) override;
  bool canFade() const override { return static_cast<bool>(spriteRenderer); }
  /// A fade-in first switches the sprite's object on.
  void prepareFadeIn() override;
};
