#include "game/ui/level_up_parameter_view.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <string>

#include "engine/core/world.h"
#include "game/localisation/localisation.h"
#include "game/ui/level_up_screen.h"

namespace {
// 2^31 as a float: the first price beyond an int.
constexpr float kLargestPrice = 2147483648.0f;
}  // namespace

void PlayerParameterView::declareFields(ek::Fields& f) {
  f("parameterValueText", parameterValueText)("valueText", valueText)("nextButton", nextButton)(
      "parameterName", parameterName)("factor", factor)("parameterValue", parameterValue)(
      "initialParameterValue", initialParameterValue)("soulsCost", soulsCost)("soulCostFuture", soulCostFuture);
}

void PlayerParameterView::report(nlohmann::json& entry) const {
  entry["parameterView"] = {{"name", parameterName},
                            {"value", parameterValue},
                            {"soulsCost", soulsCost},
                            {"soulCostFuture", soulCostFuture},
                            {"plusShown", nextButton && nextButton->activeSelf()}};
}

void PlayerParameterView::awake() {
  if (ek::Text* label = parameterValueText.get())
    label->text = trOr(TermOf("level_up.", parameterName), parameterName);
}

bool PlayerParameterView::onMessage(std::string_view name, const ek::MessageArg& /*arg*/) {
  if (name == "OnClickNextLevel") OnClickNextLevel();
  else if (name == "OnClickPrevLevel") OnClickPrevLevel();
  else return false;
  return true;
}

LevelUpScreen* PlayerParameterView::screen() {
  return gameObject().getComponentInParent<LevelUpScreen>();
}

// The prices are taken again for the new value: priced before it arrived, the next raise
// would still be the price of raising from nothing.
void PlayerParameterView::UpdateView(int value) {
  parameterValue = initialParameterValue = value;
  ShowValue();
  CalculateCost();
  UpdateNextButton();
}

void PlayerParameterView::OnClickNextLevel() {
  if (parameterValue == std::numeric_limits<int>::max()) return;
  ++parameterValue;
  ShowValue();
  CalculateCost();
  ReportChange();
}

void PlayerParameterView::OnClickPrevLevel() {
  parameterValue = std::max(initialParameterValue, parameterValue - 1);
  CalculateCost();
  ShowValue();
  ReportChange();
}

void PlayerParameterView::SetFactor(float value) {
  factor = value;
  CalculateCost();
}

// Level × value is a whole number; the factor's product is taken in single precision and
// cut toward zero. Values from a damaged save could leave the range of a price: those are held
// between 0 and the largest price, which no hero can pay.
void PlayerParameterView::CalculateCost() {
  LevelUpScreen* owner = screen();
  std::int64_t level = owner ? owner->heroLevel : 1;
  auto price = [&](std::int64_t value) {
    float souls = factor * static_cast<float>(level * value);
    if (!(souls > 0)) return 0;
    return souls >= kLargestPrice ? std::numeric_limits<int>::max() : static_cast<int>(souls);
  };
  soulsCost = parameterValue > initialParameterValue ? price(parameterValue) : 0;
  soulCostFuture = price(static_cast<std::int64_t>(parameterValue) + 1);
}

void PlayerParameterView::ShowValue() {
  if (ek::Text* text = valueText.get()) text->text = std::to_string(parameterValue);
}

void PlayerParameterView::ReportChange() {
  world().broadcast<PlayerParameterReporter>([](PlayerParameterReporter& r) { r.OnUpdateParameter(); },
                                             "OnUpdateParameter");
  UpdateNextButton();
}

void PlayerParameterView::UpdateNextButton() {
  LevelUpScreen* owner = screen();
  if (!owner) return;
  if (ek::GameObject* plus = nextButton.get())
    plus->setActive(static_cast<std::int64_t>(soulCostFuture) + owner->totalSoulsCost < owner->playerSouls);
}
