#pragma once
/// One attribute row of the level-up screen: the attribute's name, the value being chosen and
/// a plus and a minus button. A row prices its whole new value (the hero's level × the value ×
/// the row's factor), not the difference, and shows its plus button only while one more
/// raise would still leave the total below the souls the hero holds.

#include <string>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/ui/text.h"

class LevelUpScreen;

/// Told whenever a row's chosen value changes: the screen adds up the prices again, every
/// row checks its plus button.
class PlayerParameterReporter {
 public:
  virtual ~PlayerParameterReporter() = default;
  virtual void OnUpdateParameter() = 0;
};

class PlayerParameterView : public ek::Component, public PlayerParameterReporter {
  EK_COMPONENT(PlayerParameterView)

 public:
  /// Shows `parameterName` in the player's language (the term "level_up.vitality").
  ek::Handle<ek::Text> parameterValueText;
  /// Shows `parameterValue`.
  ek::Handle<ek::Text> valueText;
  /// The plus button's object.
  ek::Handle<ek::GameObject> nextButton;
  std::string parameterName;
  /// Souls per level per point of the new value (set by the screen).
  float factor = 0;
  /// The value being chosen, and the stored one it started from.
  int parameterValue = 0;
  int initialParameterValue = 0;
  /// Price of the raise chosen so far (0 without a raise), and of one more raise.
  int soulsCost = 0;
  int soulCostFuture = 0;

  void declareFields(ek::Fields& f) override;
  void report(nlohmann::json& entry) const override;
  void awake() override;
  /// "OnClickNextLevel" and "OnClickPrevLevel" from the row's buttons.
  bool onMessage(std::string_view name, const ek::MessageArg& arg) override;

  /// Starts the row at the stored `value`.
  void UpdateView(int value);
  /// The plus button: one point more.
  void OnClickNextLevel();
  /// The minus button: one point less, never below the stored value.
  void OnClickPrevLevel();
  void SetFactor(float value);
  void OnUpdateParameter() override { UpdateNextButton(); }
  int GetParameterValue() const { return parameterValue; }
  int GetSoulsCost() const { return soulsCost; }

 private:
  /// The prices at the screen's copy of the hero's level.
  void CalculateCost();
  void ShowValue();
  void UpdateNextButton();
  void ReportChange();
  /// The screen the row belongs to, or null.
  LevelUpScreen* screen();
};
