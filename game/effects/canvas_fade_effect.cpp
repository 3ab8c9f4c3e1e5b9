/*
 * Applies the shared fade to a canvas group's alpha, timed by unscaled frame time so that it runs
 * while game time stands still.
 */
#include "game/effects/canvas_fade_effect.h"

#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/core/world.h"

void CanvasFadeEffect::fetchGroup() {
  if (!canvasGroup) canvasGroup = gameObject().getComponentInChildren<ek::CanvasGroup>(true);
}

float CanvasFadeEffect::stepSeconds() const { return world().clock().unscaledDeltaTime(); }

float CanvasFadeEffect::alpha() const {
  if (ek::CanvasGroup* group = canvasGroup.get()) return group->alpha;
  return alpha_;
}

void CanvasFadeEffect::setAlpha(float alpha) {
  // Stored even without a group, so alpha() still advances and a fade can finish.
  alpha_ = std::clamp(alpha, 0.0f, 1.0f);
  fetchGroup();
  if (ek::CanvasGroup* group = canvasGroup.get()) group->alpha = alpha_;
}
