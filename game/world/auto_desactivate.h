#pragma once
/// Switches its object off a while after each time it was switched on (effects a checkpoint
/// or a weapon shows and forgets about).

#include <string>

#include "engine/core/component.h"

namespace CombatSystem2D {

class AutoDesactivate : public ek::Component {
  EK_COMPONENT(AutoDesactivate)

 public:
  /// Seconds the object stays on.
  float activeDuration = 1;
  /// Clip played each time the object is switched on; empty plays nothing.
  std::string initialSfx;

  void declareFields(ek::Fields& f) override { f("activeDuration", activeDuration)("initialSfx", initialSfx); }
  void onEnable() override;

 private:
  ek::Routine _Desactivate();
};

}  // namespace CombatSystem2D
