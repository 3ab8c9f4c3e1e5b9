/*
 * Draws a status bar by changing only the x scale of two objects: the frame follows the maximum,
 * the fill follows the current amount. The two updates are independent, and neither changes
 * initialPoints, the value that counts as a full bar.
 */
#include "game/ui/status_bar_ui.h"

#include <algorithm>
#include <nlohmann/json.hpp>

namespace {
void setScaleX(ek::GameObject& object, float x) {
  ek::Vec3 scale = object.transform().localScale();
  scale.x = x;
  object.transform().setLocalScale(scale);
}
}  // namespace

void StatusBarUI::declareFields(ek::Fields& f) {
  f("barContainer", barContainer)("barContainerMaxScale", barContainerMaxScale)(
      "initialBarContainerScale", initialBarContainerScale)("barImage", barImage)("initialBarScale", initialBarScale)(
      "initialPoints", initialPoints);
}

void StatusBarUI::report(nlohmann::json& entry) const {
  entry["statusBar"] = {{"amount", amount}, {"initialPoints", initialPoints}};
}

void StatusBarUI::UpdateBarContainerScale(float max) {
  // With an initial scale of 2 and a cap of 2.5, a maximum of 100 gives 2, while 150 gives 3 and
  // is cut to 2.5.
  if (ek::GameObject* frame = barContainer.get())
    setScaleX(*frame, std::min(max / 100 * initialBarContainerScale, barContainerMaxScale));
}

void StatusBarUI::UpdateBarScale(float value) {
  // Stored even without a fill object, so report() still shows it.
  amount = value;
  ek::GameObject* fill = barImage.get();
  if (!fill) return;
  // A scale of 0 means not set yet: the full width is read from the fill before its first resize.
  // With width 2, 30 of 120 points gives 0.5; values above initialPoints are not clamped.
  if (initialBarScale == 0) initialBarScale = fill->transform().localScale().x;
  // A maximum of 0 (bad data) shows an empty bar rather than an endless one.
  setScaleX(*fill, initialPoints > 0 ? initialBarScale * value / initialPoints : 0);
}
