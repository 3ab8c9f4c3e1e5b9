#pragma once
/// The level of the loaded scene. Placed in scenes only, never created from a template. The
/// alternative scene loader tells it when its scene has been loaded.

#include "engine/core/component.h"

class LevelManager : public ek::Component {
  EK_COMPONENT(LevelManager)

 public:
  /// The level manager of the loaded scenes, or null.
  static LevelManager* instance();
  /// Nothing to do yet when a scene has been loaded.
  void OnLoadNewScene() {}
};
