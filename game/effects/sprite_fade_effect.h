#pragma once
/// Fades a sprite in and out through its transparency, one step per frame at `fadeSpeed`
/// per second. The hero's door passages wait for these fades; scene data can start one with
/// the `fadeIn` / `fadeOut` flags. Two fades started together both run; the later step of
/// either wins.

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/render/sprite_renderer.h"

class SpriteFadeEffect : public ek::Component {
  EK_COMPONENT(SpriteFadeEffect)

 public:
  /// Transparency change per second. Zero or less makes a fade complete at once.
  float fadeSpeed = 1;
  /// The sprite faded; the first one on this object or below when not set.
  ek::Handle<ek::SpriteRenderer> spriteRenderer;
  /// Set by data to start a fade on the next frame (cleared when it starts).
  bool fadeIn = false;
  bool fadeOut = false;
  /// The colour the sprite is given when a fade starts (its transparency aside).
  ek::Color initialColor = ek::Color::white();

  void declareFields(ek::Fields& f) override;
  void awake() override;
  void update() override;

  void FadeIn() { startRoutine(_FadeIn()); }
  void FadeOut() { startRoutine(_FadeOut()); }
  void FadeOutAndDisable() { startRoutine(_FadeOutAndDisable()); }
  /// Switches the sprite's object on, then transparency 0 up to exactly 1.
  ek::Routine _FadeIn();
  /// Transparency 1 down to exactly 0.
  ek::Routine _FadeOut();
  /// Fades out, then switches this component's own object off.
  ek::Routine _FadeOutAndDisable();
  /// The sprite is fully opaque.
  bool ScreenIsShowing() const;

 private:
  float alpha() const;
  void setAlpha(float alpha);
};
