#pragma once
/// A gun that fires one round per Attack(): one shot, then it rests for shootRate before it
/// can be told again. An Attack() during the round or the rest is ignored.

#include "engine/core/object.h"
#include "game/combat/combat_ranged_game_object.h"

namespace CombatSystem2D {

class OneShootController : public CombatRangedGameObject {
  EK_COMPONENT(OneShootController)

 public:
  void Attack() override;
  /// The round always runs to its end.
  void StopAttack() override {}

 private:
  ek::Routine _OneShoot();
};

}  // namespace CombatSystem2D
