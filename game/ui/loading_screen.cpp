/*
 * Fades a loading overlay in and out by awaiting its canvas fader; with no fader both routines
 * skip the fade, and hiding still ends by destroying the object.
 */
#include "game/ui/loading_screen.h"

#include "engine/core/singleton.h"

LoadingScreen* LoadingScreen::instance() { return ek::singletonInstance<LoadingScreen>(); }

void LoadingScreen::awake() {
  if (!canvasFadeEffect) canvasFadeEffect = gameObject().getComponentInChildren<CanvasFadeEffect>(true);
}

ek::Routine LoadingScreen::_ShowScreen() {
  if (CanvasFadeEffect* fade = canvasFadeEffect.get()) co_await fade->_FadeIn();
}

ek::Routine LoadingScreen::_HideScreen() {
  if (CanvasFadeEffect* fade = canvasFadeEffect.get()) co_await fade->_FadeOut();
  world().destroy(&gameObject());
}
