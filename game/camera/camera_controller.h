#pragma once
/// The controller on the scene's main camera. This is the part the game-over screen needs;
/// following, areas and shakes come with the camera itself.

#include "engine/core/component.h"

class CameraController : public ek::Component {
  EK_COMPONENT(CameraController)

 public:
  /// The camera controller of the loaded scenes, or null.
  static CameraController* instance();
  /// The flash and heavy shake of a big event.
  void ExplosionEffect() { ++explosionEffects_; }
  int explosionEffects() const { return explosionEffects_; }

 private:
  int explosionEffects_ = 0;
};
