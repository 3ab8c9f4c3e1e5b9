#pragma once
/// Fades a UI canvas in and out through its alpha. This is the canvas half of the faders
/// that the screens wait for; the sprite fader and the other effects come with the effects
/// themselves.

#include "engine/core/component.h"
#include "engine/ui/canvas.h"

class CanvasFadeEffect : public ek::Component {
  EK_COMPONENT(CanvasFadeEffect)

 public:
  /// Alpha change per second. Zero or less makes a fade complete at once.
  float fadeSpeed = 1;
  /// The group whose alpha is faded: the first one on this object or below when not set.
  ek::Handle<ek::CanvasGroup> canvasGroup;
  /// Set by data to start a fade on the next frame (cleared when it starts).
  bool fadeIn = false;
  bool fadeOut = false;

  void declareFields(ek::Fields& f) override {
    f("fadeSpeed", fadeSpeed)("canvasGroup", canvasGroup)("fadeIn", fadeIn)("fadeOut", fadeOut);
  }
  void awake() override { fetchGroup(); }
  void update() override;

  void FadeIn() { startRoutine(_FadeIn()); }
  void FadeOut() { startRoutine(_FadeOut()); }
  /// Alpha 0 to 1, one step per frame; ends at exactly 1.
  ek::Routine _FadeIn();
  /// Alpha 1 to 0, one step per frame; ends at exactly 0.
  ek::Routine _FadeOut();
  /// Alpha 0 at once.
  void Hide() { setAlpha(0); }
  bool ScreenIsShowing() const { return alpha() >= 1; }

  /// The canvas alpha in [0, 1] (kept here when there is no group to fade).
  float alpha() const;

 private:
  void fetchGroup();
  void setAlpha(float alpha);
  float alpha_ = 1;
};
