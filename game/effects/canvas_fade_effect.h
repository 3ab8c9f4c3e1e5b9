#pragma once
/// Fades a UI canvas in and out through its group's alpha; the screens wait for these fades.
/// Canvases fade on the frames' own time, so that the screens that hold the game still
/// (pause, store, inventory) still fade in and out.

#include "engine/ui/canvas.h"
#include "game/effects/alpha_fade_effect.h"

class CanvasFadeEffect : public AlphaFadeEffect {
  EK_COMPONENT(CanvasFadeEffect)

 public:
  /// The group whose alpha is faded: the first one on this object or below when not set.
  ek::Handle<ek::CanvasGroup> canvasGroup;

  void declareFields(ek::Fields& f) override {
    AlphaFadeEffect::declareFields(f);
    f("canvasGroup", canvasGroup);
  }
  void awake() override { fetchGroup(); }

  /// Alpha 0 at once.
  void Hide() { setAlpha(0); }

  /// The canvas alpha in [0, 1] (kept here when there is no group to fade).
  float alpha() const override;

 protected:
  void setAlpha(float alpha) override;
  float stepSeconds() const override;

 private:
  void fetchGroup();
  float alpha_ = 1;
};
