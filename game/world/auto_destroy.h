#pragma once
/// Destroys its object a moment after it was created, playing a sound at creation (short
/// lived effects: sparks, dust, hit flashes).

#include <string>

#include "engine/core/component.h"

class AutoDestroy : public ek::Component {
  EK_COMPONENT(AutoDestroy)

 public:
  /// Seconds from creation to destruction.
  float destructionDelay = 0.4f;
  /// Clip played once at creation; empty plays nothing.
  std::string audioSfx;

  void declareFields(ek::Fields& f) override { f("destructionDelay", destructionDelay)("audioSfx", audioSfx); }
  void awake() override;
};
