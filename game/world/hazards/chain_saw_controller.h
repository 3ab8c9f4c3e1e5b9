#pragma once
/// A chain saw a lever switches: running it whines and its damage object hurts; stopped, it
/// idles harmlessly. Setting `execute` applies the state again on the next frame.

#include <string>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/data/enum_names.h"
#include "game/world/i_lever.h"

class AnimatorController;

enum class ChainSawState { TurnOn = 0, TurnOff = 1 };

EK_ENUM_NAMES(ChainSawState, {"TurnOn", ChainSawState::TurnOn}, {"TurnOff", ChainSawState::TurnOff})

class ChainSawController : public ek::Component, public ILever {
  EK_COMPONENT(ChainSawController)

 public:
  /// The damage object, on while the saw runs.
  ek::Handle<ek::GameObject> damage;
  std::string chainSawAudio;
  ChainSawState chainSawState = ChainSawState::TurnOn;
  bool active = false;  // carried, not consulted
  bool execute = false;
  ek::Handle<AnimatorController> feedBackAnimator, chainSawAnimator;

  void declareFields(ek::Fields& f) override;
  void report(nlohmann::json& entry) const override;
  void awake() override { ApplyState(); }
  void update() override;

  /// Pulled left: a running saw stops.
  void LeverIsInLeftState() override;
  /// Pulled right: a stopped saw starts.
  void LeverIsInRightState() override;
  bool CanMoveMechanism() override { return true; }

 private:
  void ApplyState();
};
