#pragma once
/// The screen shown when the hero has died for good: it counts the death in the save slot,
/// may show an advertisement first, then appears with a camera flash and a jingle and offers
/// a restart from the last checkpoint.

#include <string>

#include "engine/core/component.h"
#include "game/effects/canvas_fade_effect.h"

class GameOverScreen : public ek::Component {
  EK_COMPONENT(GameOverScreen)

 public:
  static constexpr const char* kTemplatePath = "UI/Screens/GameOverScreen";
  /// The screen, found or created from its template.
  static GameOverScreen* instance();

  /// The fader of the screen's canvas (the first one on the object or below when not set).
  ek::Handle<CanvasFadeEffect> canvasFadeEffect;
  /// The jingle played when the screen appears.
  std::string gameOverMusic;
  /// The restart button works only while this is set.
  bool active = false;

  void declareFields(ek::Fields& f) override;
  void awake() override;
  void report(nlohmann::json& entry) const override;
  /// "RestartGame" (the restart button's click) restarts.
  bool onMessage(std::string_view name, const ek::MessageArg& arg) override;
  /// Jump or Submit presses the restart button once the screen is up (no pointer needed).
  void update() override;

  /// Counts the death, then shows the screen (after an advertisement, when one is drawn).
  void ShowScreen();
  /// The rewarded video's callback: shows the screen whether or not it was watched.
  void CompleteMethod(bool completed);
  /// The restart button: once per game over, fades out and restarts from the checkpoint.
  void RestartGame();

 private:
  ek::Routine _ShowScreen();
  ek::Routine _RestartGame();
};
