// The hero's passages through floor doors (fading out into an exit door, walking out of an
// arrival door; the portal runs these and waits for their end) and its prayer at a checkpoint.

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "game/effects/sprite_fade_effect.h"
#include "game/flow/state_reporters.h"
#include "game/player/player_controller.h"
#include "game/world/fire_place_controller.h"

namespace {
constexpr float kPrayFinishDuration = 1.3f;  // seconds of the rise after a prayer

void hide(const ek::Handle<ek::GameObject>& effect) {
  if (ek::GameObject* o = effect.get()) o->setActive(false);
}
}  // namespace

void PlayerController::HideDustEffects() {
  hide(walkSmoke);
  hide(wallSmoke);
}

ek::Routine PlayerController::EnterDoor() {
  isControlable = false;
  HideDustEffects();
  setVelocity({0, velocity().y});
  playAnimation(AnimationId::Idle);
  playerIsEnteringDoor = true;
  if (SpriteFadeEffect* fade = spriteFadeEffect.get()) co_await fade->_FadeOut();
}

ek::Routine PlayerController::ExitDoor() {
  hide(wallSmoke);
  playerCanMove = false;
  playerIsEnteringDoor = false;
  isControlable = false;
  if (SpriteFadeEffect* fade = spriteFadeEffect.get()) co_await fade->_FadeIn();
  isControlable = true;
  playerCanMove = true;
  world().broadcast<IPlayerStateReporter>([](IPlayerStateReporter& r) { r.OnExitDoor(); }, "OnExitDoor");
}

void PlayerController::Pray() {
  isControlable = false;
  setVelocity({});
  playAnimation(AnimationId::Pray);
}

ek::Routine PlayerController::_FinishPray() {
  playAnimation(AnimationId::PrayFinish);
  if (FirePlaceController* fire = FirePlaceController::instance()) fire->ShowFirePlace();
  co_await ek::Wait(kPrayFinishDuration);
  isControlable = true;
  setVelocity({});
  playAnimation(AnimationId::Idle);
}
