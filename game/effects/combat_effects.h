#pragma once
// Short-lived decorations of weapons and hits: the muzzle flash that switches itself off,
// debris that removes itself, and a flame that grows and then goes.

#include "engine/core/component.h"

namespace CombatSystem2D {

/// A muzzle flash: a weapon switches it on; it switches itself off after a moment.
class ShootEffect : public ek::Component {
  EK_COMPONENT(ShootEffect)

 public:
  float autoDesactivateDelay = 1;  // seconds
  bool autoDesactivateRunning = false;

  void declareFields(ek::Fields& f) override { f("autoDesactivateDelay", autoDesactivateDelay); }
  void awake() override;
  void onEnable() override { startRoutine(_AutoDesactivate()); }
  // Reuse hooks of pooled objects.
  void OnStartPoolObject() { startRoutine(_AutoDesactivate()); }
  void OnPostActivatationPoolObject() { startRoutine(_AutoDesactivate()); }

 private:
  ek::Routine _AutoDesactivate();
};

/// Debris: removes itself a while after it was created.
class CrashEffect : public ek::Component {
  EK_COMPONENT(CrashEffect)

 public:
  float autoDestroyDelay = 1;  // seconds

  void declareFields(ek::Fields& f) override { f("autoDestroyDelay", autoDestroyDelay); }
  void awake() override;
};

/// A flame that grows upwards to its full height, then removes itself.
class FireEffect : public ek::Component {
  EK_COMPONENT(FireEffect)

 public:
  float growSpeed = 0.1f;        // scale per second
  float maxGrowScaleY = 2;
  float aliveDuration = 0.1f;    // seconds at full height
  float growDeltaDuration = 0.2f;  // share of a frame between growth steps
  float currentScaleY = 1;

  void declareFields(ek::Fields& f) override {
    f("growSpeed", growSpeed)("maxGrowScaleY", maxGrowScaleY)("aliveDuration", aliveDuration);
    f("growDeltaDuration", growDeltaDuration);
  }
  void awake() override { startRoutine(_Grow()); }
  void report(nlohmann::json& entry) const override;

 private:
  ek::Routine _Grow();
};

}  // namespace CombatSystem2D
