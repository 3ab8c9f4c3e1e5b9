#pragma once
// The scene camera's controller. For now it only takes shake requests and counts them; the
// following, area boundaries and the shakes themselves come with the camera work.

#include "engine/core/component.h"

class CameraController : public ek::Component {
  EK_COMPONENT(CameraController)
 public:
  /// The registered camera controller, else the first in the loaded scenes; null when none.
  static CameraController* instance();

  void ShakeVerticalCameraSmooth() { ++smoothShakes; }
  int smoothShakes = 0;  // requests so far

  void awake() override;
  void report(nlohmann::json& entry) const override;
};
