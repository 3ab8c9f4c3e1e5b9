#pragma once
/// The checkpoint of a scene. Placed in scenes only, never created from a template; the
/// prayer, saving and level-up screen come with the checkpoints themselves.

#include "engine/core/component.h"

class FirePlaceController : public ek::Component {
  EK_COMPONENT(FirePlaceController)

 public:
  /// The checkpoint of the loaded scenes, or null.
  static FirePlaceController* instance();
  /// Lights the fire again after a prayer (the fire itself comes with the checkpoints).
  void ShowFirePlace() {}
};
