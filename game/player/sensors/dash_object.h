#pragma once
// A dash target. It can be taken out of reach (moved to layer 0) for a moment after a dash
// attack used it, and, when asked to, until it has first been seen on screen: its own
// renderer tells it, or an InvisibleReporter watching another renderer does.

#include "engine/core/component.h"
#include "game/world/invisible_report.h"

class DashObject : public ek::Component, public InvisibleReport {
  EK_COMPONENT(DashObject)
 public:
  int dashMask = -1;            // the object's own layer, remembered when it is created
  float activationDelay = 0.4f; // seconds out of reach after a dash attack
  bool desactivateOnInvisible = false;

  /// Seen on screen: reachable again.
  void OnVisible() override;
  void OnInvisible() override {}
  /// Out of reach now, reachable again after activationDelay.
  void Desactivate();

  void declareFields(ek::Fields& f) override {
    f("activationDelay", activationDelay)("desactivateOnInvisible", desactivateOnInvisible);
  }
  void awake() override;
  void onBecameVisible() override { OnVisible(); }

 private:
  ek::Routine _Reactivate();
};
