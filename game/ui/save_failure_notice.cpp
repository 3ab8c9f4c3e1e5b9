/*
 * Fades a notice in at the first failure, moves its end time later with each further one, and
 * fades it out afterwards.
 */
#include "game/ui/save_failure_notice.h"

#include "engine/core/world.h"

void SaveFailureNotice::OnSaveFailed(const std::string&) {
  if (!showing() && canvasFadeEffect) canvasFadeEffect->FadeIn();
  hideAt_ = world().clock().unscaledTime() + showSeconds;
}

void SaveFailureNotice::update() {
  if (!showing() || world().clock().unscaledTime() < hideAt_) return;
  hideAt_ = -1;
  if (canvasFadeEffect) canvasFadeEffect->FadeOut();
}
