#pragma once
// The scene camera's controller. For now it only takes effect requests and counts them; the
// following, area boundaries, shakes and flashes themselves come with the camera work.

#include "engine/core/component.h"

class CameraController : public ek::Component {
  EK_COMPONENT(CameraController)
 public:
  /// The registered camera controller, else the first in the loaded scenes; null when none.
  static CameraController* instance();

  void ShakeVerticalCameraSmooth() { ++smoothShakes; }
  /// The flash and heavy shake of a big event.
  void ExplosionEffect() { ++explosionEffects_; }
  int explosionEffects() const { return explosionEffects_; }
  int smoothShakes = 0;  // requests so far

  void awake() override;
  void report(nlohmann::json& entry) const override;

 private:
  int explosionEffects_ = 0;
};
