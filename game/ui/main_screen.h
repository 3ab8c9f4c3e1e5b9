#pragma once
/// The title menu: New Game, Continue (only when a game is saved), Exit, the leaderboard and
/// achievements, and the settings. New Game and a Continue with more than one saved game
/// lead to the slot screen; a Continue with exactly one goes straight into that game. Every
/// way into play ends in a scene load of the scene loader. The screen destroys itself when
/// the player leaves it; the slot screen's back button creates it anew.

#include <string>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "game/effects/canvas_fade_effect.h"
#include "game/flow/scene_id.h"

class MainScreen : public ek::Component {
  EK_COMPONENT(MainScreen)

 public:
  static constexpr const char* kTemplatePath = "UI/Screens/MainScreenUI";
  /// The screen, found or created from its template.
  static MainScreen* instance();

  /// Seconds before the screen fades in.
  static constexpr float kShowDelaySeconds = 1.0f;

  /// Clip played when the screen appears, and on every button.
  std::string music;
  std::string clickSfx;
  ek::Handle<ek::GameObject> continueButton;
  /// The scene a choice loads.
  SceneId currentLevel = SceneId::Floor1;
  ek::Handle<CanvasFadeEffect> canvasFadeEffect;
  /// Cleared once a choice has been made, so that a second press does nothing.
  bool active = true;

  void declareFields(ek::Fields& f) override;
  void report(nlohmann::json& entry) const override;
  void awake() override;
  void start() override;
  /// The buttons' messages: "NewGame", "ContinueGame", "ExitGame", "ShowLeaderBoard",
  /// "ShowAchievements", "ShowSettings".
  bool onMessage(std::string_view name, const ek::MessageArg& arg) override;

  void NewGame();
  void ContinueGame();
  void ExitGame();
  void ShowLeaderBoard();
  void ShowAchievements();
  /// Opens the settings over the menu (the menu stays where it is).
  void ShowSettings();
  /// Transparent at once, then a fade in.
  void ShowScreen();
  /// Binds the screen's canvas to the scene's main camera when it has none.
  void UpdateMainCamera();

 private:
  ek::Routine _Appear();
  ek::Routine _OpenSlots(bool newGame);
  ek::Routine _ContinueOnlyGame();
  void playClick() const;
  void stopFades();
};
