#include "game/effects/canvas_fade_effect.h"

#include <algorithm>

#include "engine/core/world.h"

void CanvasFadeEffect::update() {
  if (fadeIn) {
    fadeIn = false;
    FadeIn();
  }
  if (fadeOut) {
    fadeOut = false;
    FadeOut();
  }
}

void CanvasFadeEffect::fetchGroup() {
  if (!canvasGroup) canvasGroup = gameObject().getComponentInChildren<ek::CanvasGroup>(true);
}

float CanvasFadeEffect::alpha() const {
  if (ek::CanvasGroup* group = canvasGroup.get()) return group->alpha;
  return alpha_;
}

void CanvasFadeEffect::setAlpha(float alpha) {
  alpha_ = std::clamp(alpha, 0.0f, 1.0f);
  fetchGroup();
  if (ek::CanvasGroup* group = canvasGroup.get()) group->alpha = alpha_;
}

ek::Routine CanvasFadeEffect::_FadeIn() {
  setAlpha(0);
  while (fadeSpeed > 0 && alpha() < 1) {
    setAlpha(alpha() + fadeSpeed * world().clock().deltaTime());
    co_await ek::NextFrame();
  }
  setAlpha(1);
}

ek::Routine CanvasFadeEffect::_FadeOut() {
  setAlpha(1);
  while (fadeSpeed > 0 && alpha() > 0) {
    setAlpha(alpha() - fadeSpeed * world().clock().deltaTime());
    co_await ek::NextFrame();
  }
  setAlpha(0);
}
