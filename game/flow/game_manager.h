#pragma once
/// The game-flow singleton: the coarse game state, the platform the game plays as and the
/// build flags of its template. It announces game over, hears about scene changes, and puts
/// the souls the hero lost back into the world when the hero returns to that scene.

#include "engine/core/component.h"
#include "game/flow/game_state.h"
#include "game/flow/platform_id.h"
#include "game/flow/state_reporters.h"

class JoysticksUIController;

class GameManager : public ek::Component, public ISceneStateReporter {
  EK_COMPONENT(GameManager)

 public:
  static constexpr const char* kTemplatePath = "Game/GameManager";
  /// The game manager, found or created from its template.
  static GameManager* instance();

  /// Seconds from the first frame to the InGame state.
  static constexpr float kStartDelaySeconds = 0.2f;
  /// Souls that make one soul pick-up when lost souls are put back.
  static constexpr float kSoulsPerPickUp = 10.0f;
  static constexpr const char* kSoulTemplatePath = "Soul/Soul";

  // Build flags of the template; the game never changes them after creation.
  bool godMode = false;
  bool bossIsEasy = false;
  bool rebornBosses = false;
  bool noShowAds = false;
  bool getSouls = false;
  bool active = false;
  bool getRuntimePlatform = true;
  PlatformId platformId = PlatformId::PC;
  /// The run-time platform code (a RuntimePlatform value), stored for reference.
  int runtimePlatform = 0;
  GameState gameState = GameState::Loading;
  /// Not used: the controls are reached through their own singleton.
  ek::Handle<JoysticksUIController> joysticksUIController;

  void declareFields(ek::Fields& f) override;
  void report(nlohmann::json& entry) const override;
  void awake() override;
  void start() override;

  GameState GetGameState() const { return gameState; }
  bool InGame() const { return gameState == GameState::InGame; }
  bool InGameState() const { return gameState == GameState::InGame; }
  bool InGameOverState() const { return gameState == GameState::GameOver; }

  /// The hero has entered a scene portal.
  void OpeningDoor() { gameState = GameState::Loading; }
  /// The scene loader has finished a load.
  void SceneLoaded();
  /// Shows the game-over screen, then sets GameOver, then tells every IGameStateReporter.
  void GameOver();
  /// Reloads the slot's saved scene and then restarts the hero.
  void RestartGame();

  void SetPlayerHealth(float health);
  /// Ignores a negative amount.
  void SetPowerUpAmount(float amount);
  void StartClimbing() {}
  void EndClimbing() {}

  PlatformId GetPlatformId() const { return platformId; }
  bool IsGodMode() const { return godMode; }
  bool BossIsEasy() const { return bossIsEasy; }
  bool RebornBosses() const { return rebornBosses; }
  bool NoShowADS() const { return noShowAds; }

  void OnLoadSceneStart() override {}
  /// Puts lost souls back when this is the scene where the hero lost them.
  void OnNewSceneLoaded() override;

 private:
  ek::Routine StartGame();
  ek::Routine _RestartGame();
  void DetectPlatform();
  /// On Android outside menu scenes, makes sure the touch controls exist.
  void ShowTouchControlsOutsideMenus();
  void PutLostSoulsBack();
};
