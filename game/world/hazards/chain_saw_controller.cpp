/*
 * Drives the saw's looping sound, its two animators and its damage object from `chainSawState`
 * alone. The lever methods change that state and then call `ApplyState`; `awake` and the `execute`
 * flag call it with the state as it stands. The state must therefore be set before the call.
 */
#include "game/world/hazards/chain_saw_controller.h"

#include <nlohmann/json.hpp>

#include "engine/core/game_object.h"
#include "game/audio/audio_manager.h"
#include "game/player/animation/animator_controller.h"

void ChainSawController::declareFields(ek::Fields& f) {
  f("damage", damage)("chainSawAudio", chainSawAudio)("chainSawState", chainSawState)("active", active);
  f("execute", execute)("feedBackAnimator", feedBackAnimator)("chainSawAnimator", chainSawAnimator);
}

void ChainSawController::report(nlohmann::json& entry) const {
  entry["chainSaw"] = {{"state", ek::enumName(chainSawState)}};
}

// The flag is cleared before the state is applied, so setting it once applies the state once.
void ChainSawController::update() {
  if (!execute) return;
  execute = false;
  ApplyState();
}

// A pull towards the side already in force returns early, so neither the sound nor the feedback
// animation starts again.
void ChainSawController::LeverIsInLeftState() {
  if (chainSawState != ChainSawState::TurnOn) return;
  chainSawState = ChainSawState::TurnOff;
  ApplyState();
}

void ChainSawController::LeverIsInRightState() {
  if (chainSawState != ChainSawState::TurnOff) return;
  chainSawState = ChainSawState::TurnOn;
  ApplyState();
}

void ChainSawController::ApplyState() {
  const bool on = chainSawState == ChainSawState::TurnOn;
  if (AudioManager* audio = chainSawAudio.empty() ? nullptr : AudioManager::instance()) {
    if (on) audio->PlaySfx(gameObject(), chainSawAudio, true);
    else audio->StopSfx(gameObject(), chainSawAudio);
  }
  if (AnimatorController* saw = chainSawAnimator.get()) saw->PlayAnimation(on ? AnimationId::TurnOn : AnimationId::Idle);
  if (AnimatorController* feedback = feedBackAnimator.get()) feedback->PlayAnimation(AnimationId::GiveFeedback);
  if (ek::GameObject* hurt = damage.get()) hurt->setActive(on);
}
