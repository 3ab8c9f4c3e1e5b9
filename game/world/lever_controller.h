#pragma once
/// A lever: each pull swings it the other way and, a second later, tells every mechanism it
/// drives which side it now stands on. Pulls while it swings are ignored. In play the hero
/// pulls it with a sword hit (a lever tagged "Destructible" is what the sword strikes).

#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "game/combat/i_damage_reporter.h"
#include "game/world/i_lever.h"

class AnimatorController;

class LeverController : public ek::Component, public CombatSystem2D::IDamageReporter {
  EK_COMPONENT(LeverController)

 public:
  /// Scene objects that each carry an ILever.
  std::vector<ek::Handle<ek::GameObject>> mechanisms;
  ek::Handle<AnimatorController> animatorController;
  bool movingLever = false;
  bool leftPosition = false;
  std::string interactionSfx;

  void declareFields(ek::Fields& f) override;
  void report(nlohmann::json& entry) const override;

  void MoveLever();
  /// A hit of any strength pulls the lever.
  void TakeDamage(int) override { MoveLever(); }
  void Die() override {}

 private:
  ek::Routine _MoveLever();
};

/// The gate state: resting up or down, or moving up or down.
enum class BlockerMechanismState { IdleRise = 0, IdleHide = 1, Rise = 2, Hide = 3 };

EK_ENUM_NAMES(BlockerMechanismState, {"IdleRise", BlockerMechanismState::IdleRise},
              {"IdleHide", BlockerMechanismState::IdleHide}, {"Rise", BlockerMechanismState::Rise},
              {"Hide", BlockerMechanismState::Hide})

/// A gate a lever raises and lowers; its animation moves (and hides) the blocking part.
class BlockerMechanism : public ek::Component, public ILever {
  EK_COMPONENT(BlockerMechanism)

 public:
  BlockerMechanismState blockerMechanismState = BlockerMechanismState::IdleRise;
  ek::Handle<AnimatorController> animatorController;
  std::string mechanismSfx;
  /// Cleared for the second a gate moves.
  bool canMove = true;

  void declareFields(ek::Fields& f) override;
  void report(nlohmann::json& entry) const override;
  void awake() override;

  void LeverIsInRightState() override { Toggle(); }
  void LeverIsInLeftState() override { Toggle(); }
  bool CanMoveMechanism() override { return canMove; }

 private:
  void Toggle();
  void PlayState();
  ek::Routine _BlockWhileMoving();
};
