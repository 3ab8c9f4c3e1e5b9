#pragma once
/// The plain projectile: flies until it hits something, stops against a wall (with a small
/// camera shake and its impact effect) or runs out of time or view.

#include "engine/core/object.h"
#include "game/combat/projectile_game_object.h"

namespace CombatSystem2D {

class BasicProjectileController : public ProjectileGameObject {
  EK_COMPONENT(BasicProjectileController)

 public:
  void update() override;

 protected:
  void OnEndTargetHit() override;
};

}  // namespace CombatSystem2D
