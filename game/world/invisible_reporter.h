#pragma once
/// Relays the visibility changes of the renderer on its own object to up to two other
/// objects that carry an InvisibleReport. Switched off, it relays nothing (an enemy turns its
/// relay off while it teleports).

#include "engine/core/component.h"
#include "engine/core/game_object.h"

class InvisibleReport;

class InvisibleReporter : public ek::Component {
  EK_COMPONENT(InvisibleReporter)

 public:
  /// Told first; optional.
  ek::Handle<ek::GameObject> targetReport;
  /// Told second; optional.
  ek::Handle<ek::GameObject> targetReportSecondary;
  bool active = true;

  void declareFields(ek::Fields& f) override;

  void Activate() { active = true; }
  void Desactivate() { active = false; }

  void onBecameVisible() override;
  void onBecameInvisible() override;

 private:
  /// Calls `tell` on each set target's InvisibleReport, in order, while active.
  template <class Tell>
  void relay(Tell tell);
};
