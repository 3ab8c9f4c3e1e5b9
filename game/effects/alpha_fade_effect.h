#pragma once
/// What the canvas and sprite faders share: a transparency that fades in or out one step per
/// frame at `fadeSpeed` per second, ending at exactly 0 or 1, started by a call or by the
/// `fadeIn` / `fadeOut` flags of scene data. Two fades started together both run; the later
/// step of either wins. Subclasses say what the transparency is.

#include "engine/core/component.h"

class AlphaFadeEffect : public ek::Component {
 public:
  /// Transparency change per second. Zero or less makes a fade complete at once.
  float fadeSpeed = 1;
  /// Set by data to start a fade on the next frame (cleared when it starts).
  bool fadeIn = false;
  bool fadeOut = false;

  void declareFields(ek::Fields& f) override { f("fadeSpeed", fadeSpeed)("fadeIn", fadeIn)("fadeOut", fadeOut); }
  void update() override;

  void FadeIn() { startRoutine(_FadeIn()); }
  void FadeOut() { startRoutine(_FadeOut()); }
  /// Transparency 0 up to exactly 1.
  ek::Routine _FadeIn();
  /// Transparency 1 down to exactly 0.
  ek::Routine _FadeOut();
  void FadeOutAndDisable() { startRoutine(_FadeOutAndDisable()); }
  /// Fades out, then switches this component's own object off.
  ek::Routine _FadeOutAndDisable();
  /// Fully opaque.
  bool ScreenIsShowing() const { return alpha() >= 1; }

  /// The current transparency in [0, 1].
  virtual float alpha() const = 0;

 protected:
  virtual void setAlpha(float alpha) = 0;
  /// False while there is nothing to fade (the fade then ends at its target at once).
  virtual bool canFade() const { return true; }
  /// Runs as a fade-in starts, before the transparency is set to 0.
  virtual void prepareFadeIn() {}
  /// Seconds one fade step covers: the frame's game time.
  virtual float stepSeconds() const;

 private:
  ek::Routine fade(float from, float to);
};
