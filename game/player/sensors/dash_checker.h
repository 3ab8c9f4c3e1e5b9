#pragma once
// Turns a dash target within reach of one sensor into the go-ahead for the hero's dash
// attack while the hero is airborne (not climbing). The target is aimed at (marked) only when
// the straight way to it is clear of the blocking layers.

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/data/layer_mask.h"

class LayerChecker;

class DashChecker : public ek::Component {
  EK_COMPONENT(DashChecker)
 public:
  ek::LayerMask layerMaskBlock;
  ek::Handle<LayerChecker> layerChecker;
  ek::Handle<ek::GameObject> fireFeedback;
  bool canDoADash = false;
  ek::Handle<ek::GameObject> currentObject, currentTarget;
  float distance = -1;

  bool CanDoADash() const { return canDoADash; }
  /// Unit vector from the checker to the target; zero without a touching sensor and target.
  ek::Vec2 GetDirection();
  /// Distance to the target, -1 without one (which also withdraws the go-ahead).
  float GetDistance();
  /// True when a ray to the target hits a blocking layer.
  bool WayIsBlocked();
  /// Takes the used target out of reach for a moment and drops it.
  void DesactivateCurrentObject();

  void declareFields(ek::Fields& f) override;
  void report(nlohmann::json& entry) const override;
  void update() override;

 private:
  bool hasTarget();
  void placeFeedbackOn(ek::GameObject& target);
  void setFeedbackActive(bool active);
};
