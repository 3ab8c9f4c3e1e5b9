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

void CanvasFadeEffect::setAlpha(float alpha) { alpha_ = std::clamp(alpha, 0.0f, 1.0f); }

ek::Routine CanvasFadeEffect::_FadeIn() {
  setAlpha(0);
  while (fadeSpeed > 0 && alpha_ < 1) {
    setAlpha(alpha_ + fadeSpeed * world().clock().deltaTime());
    co_await ek::NextFrame();
  }
  setAlpha(1);
}

ek::Routine CanvasFadeEffect::_FadeOut() {
  setAlpha(1);
  while (fadeSpeed > 0 && alpha_ > 0) {
    setAlpha(alpha_ - fadeSpeed * world().clock().deltaTime());
    co_await ek::NextFrame();
  }
  setAlpha(0);
}
