/*
 * A pull runs as one routine: it picks the animation from the current side, flips the side, waits
 * out the swing and then reports the new side through ILever. BlockerMechanism is such a
 * mechanism: it answers either report by reversing its gate, so the gate's position follows the
 * number of pulls and not the lever's side. Two flags carry the timing, movingLever for the lever
 * and canMove for the gate, and the lever reads the latter through CanMoveMechanism.
 */
#include "game/world/lever_controller.h"

#include <nlohmann/json.hpp>

#include "engine/core/game_object.h"
#include "game/audio/sfx.h"
#include "game/player/animation/animator_controller.h"

namespace {
constexpr float kLeverSwing = 1;     // seconds from a pull to the mechanisms hearing of it
constexpr float kGateMovement = 1;   // seconds a gate takes to rise or hide

// Gives null for an empty handle as well as for an object without an ILever, so callers need one
// check and can skip such entries.
ILever* leverOf(const ek::Handle<ek::GameObject>& object) {
  ek::GameObject* o = object.get();
  return o ? o->getComponent<ILever>() : nullptr;
}
}  // namespace

void LeverController::declareFields(ek::Fields& f) {
  f("mechanisms", mechanisms)("animatorController", animatorController)("leftPosition", leftPosition);
  f("interactionSfx", interactionSfx);
}

void LeverController::report(nlohmann::json& entry) const {
  entry["lever"] = {{"movingLever", movingLever}, {"leftPosition", leftPosition}};
}

void LeverController::MoveLever() {
  if (movingLever) return;
  PlaySfx(interactionSfx);
  startRoutine(_MoveLever());
}

ek::Routine LeverController::_MoveLever() {
  // Stays set until the mechanisms have been told, so MoveLever drops pulls over the whole
  // sequence and not just during the animation.
  movingLever = true;
  for (const auto& mechanism : mechanisms) {
    ILever* lever = leverOf(mechanism);
    if (lever && !lever->CanMoveMechanism()) co_await ek::NextFrame();
  }
  if (AnimatorController* animator = animatorController.get())
    animator->PlayAnimation(leftPosition ? AnimationId::MoveLeft : AnimationId::MoveRight);
  // The flip sits between the animation, chosen from the old side, and the reports, chosen from
  // the new one. Starting at false, MoveRight plays, the flag becomes true and LeverIsInRightState
  // is called.
  leftPosition = !leftPosition;
  co_await ek::Wait(kLeverSwing);
  for (const auto& mechanism : mechanisms) {
    // Looked up afresh, since a mechanism may have gone during the swing.
    if (ILever* lever = leverOf(mechanism)) {
      if (leftPosition) lever->LeverIsInRightState();
      else lever->LeverIsInLeftState();
    }
  }
  movingLever = false;
}

void BlockerMechanism::declareFields(ek::Fields& f) {
  f("blockerMechanismState", blockerMechanismState)("animatorController", animatorController);
  f("mechanismSfx", mechanismSfx)("canMove", canMove);
}

void BlockerMechanism::report(nlohmann::json& entry) const {
  entry["gate"] = {{"state", ek::enumName(blockerMechanismState)}, {"canMove", canMove}};
}

void BlockerMechanism::awake() { PlayState(); }

// A finished move leaves the state at Rise or Hide, so moving and resting states share a case.
// From IdleRise, successive calls give Hide, Rise, Hide.
void BlockerMechanism::Toggle() {
  switch (blockerMechanismState) {
    case BlockerMechanismState::IdleRise:
    case BlockerMechanismState::Rise: blockerMechanismState = BlockerMechanismState::Hide; break;
    case BlockerMechanismState::IdleHide:
    case BlockerMechanismState::Hide: blockerMechanismState = BlockerMechanismState::Rise; break;
  }
  PlayState();
}

void BlockerMechanism::PlayState() {
  AnimatorController* animator = animatorController.get();
  auto play = [animator](AnimationId id) {
    if (animator) animator->PlayAnimation(id);
  };
  // The idle states return early, with no sound and canMove untouched; the moving ones break out
  // to start the block. Without an animator the sound and the block still happen.
  switch (blockerMechanismState) {
    case BlockerMechanismState::IdleRise: play(AnimationId::IdleRise); return;
    case BlockerMechanismState::IdleHide: play(AnimationId::IdleHide); return;
    case BlockerMechanismState::Rise: PlaySfx(mechanismSfx); play(AnimationId::Rise); break;
    case BlockerMechanismState::Hide: PlaySfx(mechanismSfx); play(AnimationId::Hide); break;
  }
  startRoutine(_BlockWhileMoving());
}

ek::Routine BlockerMechanism::_BlockWhileMoving() {
  canMove = false;
  co_await ek::Wait(kGateMovement);
  canMove = true;
}
