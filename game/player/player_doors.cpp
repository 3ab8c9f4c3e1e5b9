// The hero's passages through floor doors: fading out into an exit door and walking out of
// an arrival door. The portal runs these and waits for their end.

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "game/effects/sprite_fade_effect.h"
#include "game/flow/state_reporters.h"
#include "game/player/player_controller.h"

namespace {
// The fader of the hero's sprite: the one on the hero or below it (the template has one).
SpriteFadeEffect* spriteFadeOf(ek::GameObject& hero) { return hero.getComponentInChildren<SpriteFadeEffect>(true); }
void hide(const ek::Handle<ek::GameObject>& effect) {
  if (ek::GameObject* o = effect.get()) o->setActive(false);
}
}  // namespace

ek::Routine PlayerController::EnterDoor() {
  isControlable = false;
  hide(walkSmoke);
  hide(wallSmoke);
  setVelocity({0, velocity().y});
  playAnimation(AnimationId::Idle);
  playerIsEnteringDoor = true;
  if (SpriteFadeEffect* fade = spriteFadeOf(gameObject())) co_await fade->_FadeOut();
}

ek::Routine PlayerController::ExitDoor() {
  hide(wallSmoke);
  playerCanMove = false;
  playerIsEnteringDoor = false;
  isControlable = false;
  if (SpriteFadeEffect* fade = spriteFadeOf(gameObject())) co_await fade->_FadeIn();
  isControlable = true;
  playerCanMove = true;
  world().broadcast<IPlayerStateReporter>([](IPlayerStateReporter& r) { r.OnExitDoor(); }, "OnExitDoor");
}
