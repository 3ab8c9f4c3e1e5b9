#pragma once
/// The in-game overlay. This is the part the game flow needs: the play-time counter kept
/// across scene loads, the values the game manager passes on, and binding to the new main
/// camera after a load. The bars, texts and icons come with the HUD itself.

#include "engine/core/component.h"
#include "game/flow/state_reporters.h"

class HUD : public ek::Component, public ISceneStateReporter {
  EK_COMPONENT(HUD)

 public:
  static constexpr const char* kTemplatePath = "UI/Screens/HUD";
  /// The HUD, found or created from its template.
  static HUD* instance();
  /// The HUD when one exists; never creates one.
  static HUD* existing();

  float health = 0;
  float powerUpsAmount = 0;
  /// Seconds of play of the current game.
  float timePlaying = 0;

  void declareFields(ek::Fields& f) override { f("timePlaying", timePlaying); }
  void awake() override;
  void update() override;

  /// Binds the HUD's canvas, when it has no camera, to the main camera on the "UI" layer.
  void UpdateMainCamera();
  void UpdateHealth(float value) { health = value; }
  void UpdatePowerUpAmount(float amount) { powerUpsAmount = amount; }
  // What the hero's counters tell; the bars and texts that show them come with the HUD.
  void UpdateInitialHealth(float /*max*/) {}
  void UpdateInitialSpPoints(float /*max*/) {}
  void UpdateInitialMpPoints(float /*max*/) {}
  void UpdateSpPoints(float /*value*/) {}
  void UpdateMpPoints(float /*value*/) {}
  void UpdateHeroLevel(int /*heroLevel*/) {}
  void UpdateHeartsNumber(int /*hearths*/) {}
  void UpdateSoulsNumber(int /*soulsNumber*/) {}

  void OnLoadSceneStart() override;
  void OnNewSceneLoaded() override;
};
