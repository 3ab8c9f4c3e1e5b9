#pragma once
/// One HUD bar: a frame whose horizontal scale stands for the maximum and a fill whose horizontal
/// scale stands for value / maximum. The fill is measured against its own first seen scale, so it
/// does not follow the frame when the frame grows.

#include <nlohmann/json_fwd.hpp>

#include "engine/core/component.h"
#include "engine/core/game_object.h"

class StatusBarUI : public ek::Component {
  EK_COMPONENT(StatusBarUI)

 public:
  /// The bar's frame; its horizontal scale shows the maximum.
  ek::Handle<ek::GameObject> barContainer;
  /// The largest frame scale.
  float barContainerMaxScale = 12;
  /// The frame scale for a maximum of 100.
  float initialBarContainerScale = 1;
  /// The fill; its horizontal scale shows value / maximum.
  ek::Handle<ek::GameObject> barImage;
  /// The fill's full scale, taken from the fill the first time a value is shown (0: not yet).
  float initialBarScale = 0;
  /// The maximum the fill is measured against.
  float initialPoints = 100;
  /// The last value shown.
  float amount = 0;

  void declareFields(ek::Fields& f) override;
  void report(nlohmann::json& entry) const override;

  /// Frame scale = min(max / 100 × initialBarContainerScale, barContainerMaxScale).
  void UpdateBarContainerScale(float max);
  /// Shows `value` against initialPoints.
  void UpdateBarScale(float value);
  void SetInitialPoints(float max) { initialPoints = max; }
};
