#pragma once
/// Hangs its object under the main camera a second after the floor starts, so what it carries (the
/// moon) keeps its place on screen wherever the camera goes.

#include "engine/core/component.h"

class CameraBackgroundController : public ek::Component {
  EK_COMPONENT(CameraBackgroundController)

 public:
  /// Seconds before the object moves under the camera.
  static constexpr float kAttachDelay = 1;
  /// Depth of the object under the camera.
  float offsetZ = 0;

  void declareFields(ek::Fields& f) override { f("offsetZ", offsetZ); }
  void start() override { startRoutine(_AttachToCamera()); }

 private:
  ek::Routine _AttachToCamera();
};
