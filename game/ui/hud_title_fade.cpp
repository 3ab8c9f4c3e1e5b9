/*
 * Turns two message names into fades of the CanvasFadeEffect beside it, and returns false for
 * other names or without a fader.
 */
#include "game/ui/hud_title_fade.h"

#include "engine/core/game_object.h"
#include "game/effects/canvas_fade_effect.h"

bool HudTitleFade::onMessage(std::string_view name, const ek::MessageArg& /*arg*/) {
  auto* fader = gameObject().getComponent<CanvasFadeEffect>();
  if (!fader) return false;
  if (name == "FadeIn")
    fader->FadeIn();
  else if (name == "FadeOut")
    fader->FadeOut();
  else
    return false;
  return true;
}
