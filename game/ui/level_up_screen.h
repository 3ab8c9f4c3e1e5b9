#pragma once
/// The screen a checkpoint opens: the hero's four attributes (Vitality, Endurance, Strength,
/// Resistance) with plus and minus buttons, the total price in souls and a confirm button shown
/// only when the total can be paid. Confirming asks "Are you Sure?"; "Yes" pays, stores the
/// attributes and the grown maxima, heals the hero and may raise its level; "No" and the leave
/// button (or "Cancel") keep the souls. Either way the screen fades out, destroys itself and
/// tells every ILevelUpScreenReporter. The hero's death closes it too. Made from its template on
/// each use.

#include <vector>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/ui/text.h"
#include "game/effects/canvas_fade_effect.h"
#include "game/flow/state_reporters.h"
#include "game/ui/level_up_parameter_view.h"

class LevelUpScreen : public ek::Component, public PlayerParameterReporter, public IPlayerStateReporter {
  EK_COMPONENT(LevelUpScreen)

 public:
  static constexpr const char* kTemplatePath = "UI/Screens/LevelUpScreen";
  /// Souls per level per point of each attribute's new value.
  static constexpr float kVitalityFactor = 10;
  static constexpr float kEnduranceFactor = 5;
  static constexpr float kResistanceFactor = 7;
  static constexpr float kStrengthFactor = 6;
  /// Souls spent per hero level for one level more.
  static constexpr float kSoulsPerLevel = 100;

  /// The screen, found or made from its template.
  static LevelUpScreen* instance();

  ek::Handle<CanvasFadeEffect> canvasFadeEffect;
  ek::Handle<PlayerParameterView> vitalityView, enduranceView, strengthView, resistanceView;
  /// The rows whose prices make the total.
  std::vector<ek::Handle<PlayerParameterView>> parameters;
  ek::Handle<ek::Text> soulsCostText;
  /// The hero's level and souls as the prices were computed (may be unset).
  ek::Handle<ek::Text> heroLevelText, playerSoulsText;
  /// The confirm button's object.
  ek::Handle<ek::GameObject> levelUpButton;
  int totalSoulsCost = 0;
  /// The hero's level (at least 1) and souls when the prices were last computed.
  int heroLevel = 1;
  int playerSouls = 0;
  // Kept with the screen's data; the prices live in the rows.
  int vitalityCost = 0, enduranceCost = 0, strengthCost = 0, resistanceCost = 0;

  void declareFields(ek::Fields& f) override;
  void report(nlohmann::json& entry) const override;
  void awake() override;
  void update() override;
  /// "OnLevelUpClick" from the confirm button, "OnLeaveClick" from the leave button.
  bool onMessage(std::string_view name, const ek::MessageArg& arg) override;

  /// Fades in with every row at its stored value and nothing to pay.
  void ShowScreen();
  void UpdateUI();
  /// Asks "Are you Sure?" before paying.
  void OnLevelUpClick();
  /// Leaves without a raise (as "No" does).
  void OnLeaveClick();
  /// Fades out, destroys the screen and tells the checkpoint. Once.
  void HideScreen();
  void OnUpdateParameter() override { UpdateTotalCost(); }
  /// A hero killed while kneeling buys nothing: the screen closes without saving.
  void OnPlayerDead() override { HideScreen(); }
  void OnPlayerReborn() override {}
  void OnExitDoor() override {}
  /// Pays the total and applies the chosen attributes (the confirmation's "Yes").
  void LevelUp();

  /// True from HideScreen on.
  bool isClosing() const { return closing_; }

 private:
  void CalculateCost();
  void UpdateParameterViews();
  void UpdateTotalCost();
  /// Stores the hero's souls and hearts as they are.
  void SaveSoulsAndHearts();
  ek::Routine _HideScreen();
  bool closing_ = false;
};
