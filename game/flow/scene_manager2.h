#pragma once
/// The alternative scene loader of the title screens: it loads a scene after a pause, tells
/// the level manager and the HUD, and then tells its ISceneManager that the load is done.

#include "engine/core/component.h"
#include "game/flow/i_scene_manager.h"
#include "game/flow/scene_id.h"

class SceneManager2 : public ek::Component {
  EK_COMPONENT(SceneManager2)

 public:
  /// The first SceneManager2 in the loaded scenes, or else a new object "SceneManager" with
  /// one; it is kept across scene loads.
  static SceneManager2* instance();

  static constexpr float kBeforeLoadSeconds = 2.0f;
  static constexpr float kAfterLoadSeconds = 3.0f;

  /// Told when a load of this loader has finished.
  ek::Handle<ISceneManager> sceneManager;

  void InitializeComponent(ISceneManager* manager) { sceneManager = manager; }
  /// Starts the load routine and returns at once.
  void LoadScene(SceneId sceneId) { startRoutine(_LoadScene(sceneId)); }

 private:
  ek::Routine _LoadScene(SceneId sceneId);
};
