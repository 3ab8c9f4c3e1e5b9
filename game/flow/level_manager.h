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
  /// Asked for a drop where an enemy died. The level's drop table and budget are not part of
  /// the game yet, so nothing drops.
  void GivePowerUp(float /*x*/, float /*y*/) {}
};
