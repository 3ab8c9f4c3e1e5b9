#pragma once
/// A soul pick-up. This is the part the game manager needs to put lost souls back into the
/// world; homing in on the hero and being absorbed come with the pick-ups themselves.

#include "engine/core/component.h"

class SoulController : public ek::Component {
  EK_COMPONENT(SoulController)

 public:
  /// Set once the soul has been released into the world.
  bool active = false;

  void declareFields(ek::Fields& f) override { f("active", active); }

  /// Releases a soul a defeated enemy has just dropped.
  void Activate() { active = true; }
  /// Releases a soul restored where the hero died.
  void ActivateOnWorld() { active = true; }
};
