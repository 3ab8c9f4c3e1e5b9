#pragma once
/// The shadow companion of the shadow power-up: it follows the hero at an offset (mirrored
/// with the hero's facing), plays the hero's animation, and swings its own sword once each
/// time the hero starts an attack.

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/object.h"

#include "game/combat/sword_controller.h"
#include "game/player/animation/animator_controller.h"

class PlayerShadowPowerUp : public ek::Component {
  EK_COMPONENT(PlayerShadowPowerUp)

 public:
  ek::Vec2 offset;
  ek::Handle<AnimatorController> animatorController;
  ek::Handle<SwordController> sword;
  /// Set once the companion has swung during the hero's current attack.
  bool attacked = false;

  void declareFields(ek::Fields& f) override {
    f("offset", offset)("animatorController", animatorController)("sword", sword);
  }
  void update() override;
};
