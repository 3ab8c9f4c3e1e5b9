#pragma once
/// The bright flash of an explosion over the whole view (the game over, a fireplace going out).
/// It hangs under the camera with the floor's sky dressing; the camera animator's
/// "ExplosionEffect" state calls "Flash" at its start, and the sprite on this object then shows
/// at `peakAlpha` and fades out over `fadeSeconds`. A new flash restarts the fade.

#include "engine/core/component.h"

class ExplosionFlash : public ek::Component {
  EK_COMPONENT(ExplosionFlash)

 public:
  /// Transparency of the sprite at the flash's start (0 to 1).
  float peakAlpha = 0.8f;
  /// Seconds from the peak back to fully transparent.
  float fadeSeconds = 0.4f;

  void declareFields(ek::Fields& f) override { f("peakAlpha", peakAlpha)("fadeSeconds", fadeSeconds); }
  bool onMessage(std::string_view name, const ek::MessageArg& arg) override;

 private:
  ek::Routine _Flash();
};
