#pragma once
/// The scene loader: every scene change of the game (a door, new game, continue, restart)
/// runs through its one load routine, which covers the screen, loads the next scene, tells
/// everyone about the change, places the hero at its checkpoint or at the arrival portal,
/// uncovers the screen and returns the game to the InGame state.

#include <string_view>
#include <vector>

#include "engine/core/component.h"
#include "game/flow/level_id.h"
#include "game/flow/scene_id.h"
#include "game/flow/state_reporters.h"

class ScenePortal;

class PlayerController;

class SceneHelper : public ek::Component, public IGameStateReporter {
  EK_COMPONENT(SceneHelper)

 public:
  static constexpr const char* kTemplatePath = "Scenes/SceneHelper";
  /// The scene loader, found or created from its template.
  static SceneHelper* instance();

  // Waits of the load routine, in seconds.
  static constexpr float kBeforeShowSeconds = 0.1f;
  static constexpr float kBeforeLoadSeconds = 0.2f;
  static constexpr float kAfterLoadSeconds = 0.4f;
  static constexpr float kBeforeDoorSeconds = 2.0f;

  /// The scene of the load under way (or last started).
  SceneId sceneToLoad = SceneId::MainScreen;
  /// When set, the next load puts the hero at its saved checkpoint position.
  bool putInFirePlace = false;

  void declareFields(ek::Fields& f) override { f("sceneToLoad", sceneToLoad)("putInFirePlace", putInFirePlace); }
  void report(nlohmann::json& entry) const override;

  /// A menu scene: its name contains "Screen". No hero there, no touch controls.
  static bool IsMenuScene(std::string_view sceneName);
  /// The identifier named `sceneName`; MainScreen for a name that is none.
  static SceneId GetSceneIdFromName(std::string_view sceneName);
  /// A living hero left faded out or without control by a passage that did not end at a door.
  static bool NeedsToComeBack(const PlayerController& hero);
  /// The identifier of the active scene (MainScreen when its name is none).
  SceneId GetCurrentSceneId() const;
  SceneId GetSceneToLoad() const { return sceneToLoad; }

  /// Starts the load routine on the scene loader and returns at once.
  void LoadScene(SceneId sceneId);
  /// Loads the scene named like the level (e.g. "CursedForest"); MainScreen when no scene
  /// identifier has that name.
  void LoadScene(LevelId levelId);
  /// The load routine, for callers that wait for its end.
  ek::Routine _LoadScene(SceneId sceneId);
  /// Runs the load routine for the current scene to its end.
  ek::Routine ReloadScene();
  /// Shows the loading screen briefly without loading anything.
  ek::Routine LoadFirstTime();

  void ReportStartLoad();
  void ReportSceneLoaded();
  void OnGameOver() override { putInFirePlace = true; }

 private:
  ek::Routine _ShowLoadingScreen();
  ek::Routine _HideLoadingScreen();
  std::vector<ek::Handle<ScenePortal>> portals_;
};
