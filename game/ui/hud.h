#pragma once
/// The in-game overlay: the health, SP and MP bars (the MP bar shows what is left of the held
/// power-up), the hero's level, hearts and souls, the held power-up's icon and a floor title that
/// fades in and out. It only shows what it is told, except for the play-time counter of the current
/// game, which it keeps: counted while in game, stored in the save slot when a scene load starts
/// and, once per run, added to the time the slot had saved after the first load.

#include <nlohmann/json_fwd.hpp>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/flow/state_reporters.h"
#include "game/ui/status_bar_ui.h"

class SaveSystem;

class HUD : public ek::Component, public ISceneStateReporter {
  EK_COMPONENT(HUD)

 public:
  static constexpr const char* kTemplatePath = "UI/Screens/HUD";
  /// Seconds the floor title stays before it fades out.
  static constexpr float kLevelTextSeconds = 3;
  /// The MP bar shows the power-up's charges at this many points each.
  static constexpr float kPointsPerPowerUpCharge = 10;

  /// The HUD, found or created from its template; it survives scene loads.
  static HUD* instance();
  /// The HUD when one exists; never creates one.
  static HUD* existing();

  /// One icon per power-up, indexed by the power-up's id value.
  std::vector<ek::Handle<ek::Image>> powerUpsImages;
  /// The last values shown.
  float health = 0;
  float powerUpsAmount = 0;
  /// Seconds of play of the current game.
  float timePlaying = 0;
  /// The floor title; its animator has the states "FadeIn" and "FadeOut".
  ek::Handle<ek::Text> levelText;
  ek::Handle<ek::Text> heroLevelText;
  ek::Handle<ek::Text> soulsNumberText;
  ek::Handle<ek::Text> heartsNumberText;
  ek::Handle<ek::Text> infoText;
  ek::Handle<StatusBarUI> healthBar;
  ek::Handle<StatusBarUI> spBar;
  ek::Handle<StatusBarUI> mpBar;
  /// Whether a bar's frame grows with its maximum.
  bool canIncreaseBars = false;
  /// Screen pixels the parts hung from the top move down while the phone build's advertising
  /// banner covers the top of the screen.
  float bannerMargin = 40;

  void declareFields(ek::Fields& f) override;
  void report(nlohmann::json& entry) const override;
  void awake() override;
  void update() override;

  /// Binds the HUD's canvas, when it has no camera, to the main camera on the "UI" layer.
  void UpdateMainCamera();

  /// The bars' maxima (and, with canIncreaseBars, their frames).
  void UpdateInitialHealth(float max);
  void UpdateInitialSpPoints(float max);
  void UpdateInitialMpPoints(float max);
  void UpdateHealth(float value);
  void UpdateSpPoints(float value);
  void UpdateMpPoints(float value);
  /// The held power-up's charges, shown on the MP bar; 0 or less hides the icon.
  void UpdatePowerUpAmount(float amount);
  /// Shows the icon of power-up `powerUpId` alone; an id without an icon shows none.
  void UpdatePowerUpId(int powerUpId);
  void UpdateHeroLevel(int heroLevel);
  void UpdateHeartsNumber(int hearths);
  void UpdateSoulsNumber(int soulsNumber);
  /// Fades the floor title in with `text`, and out again after kLevelTextSeconds.
  void ShowLevelText(const std::string& text) { startRoutine(_ShowLevelText(text)); }
  ek::Routine _ShowLevelText(std::string text);
  /// Appends to the debug line.
  void AppendText(const std::string& text);

  /// Stores the play time in the current save slot.
  void OnLoadSceneStart() override;
  /// After the first load of the run, counts on from the slot's saved play time.
  void OnNewSceneLoaded() override;

 private:
  void hidePowerUpIcons();
  /// Adds the current slot's saved play time to the counter, the first time it is called.
  void takeSavedPlayTime(SaveSystem& save);

  /// Moves the parts hung from the top of the screen `margin` pixels down (0: back in place).
  void keepClearOfTheBanner(float margin);
  static void shiftTopParts(ek::Transform& parent, float down);

  bool playTimeRead_ = false;
  float bannerShift_ = 0;
};
