#pragma once
// A view cone: every physics step it casts a ray towards the hero and says whether the hero
// stands on the side its parent faces, within `fieldAngle` degrees of the horizontal and
// `frontVisionRange` units (360 degrees: anywhere within the radius). Its triggers cover
// consecutive stretches of the line to the hero. Results are read from its fields; the enemy
// states themselves gate on LayerChecker sensors.

#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/data/layer_mask.h"

/// One stretch of a view cone's line to the hero.
struct EnemyFieldVisionTrigger {
  float triggerRange = 12;
  ek::Color rayColor{0, 1, 0, 1};  // for debug drawing
  bool isTouching = false;
  void declareFields(ek::Fields& f) { f("triggerRange", triggerRange)("rayColor", rayColor)("isTouching", isTouching); }
};

/// A reusable list of triggers.
struct EnemyFieldVisionTriggerCollection {
  std::vector<EnemyFieldVisionTrigger> triggers;
  const std::vector<EnemyFieldVisionTrigger>& GetTriggers() const { return triggers; }
  void AddFieldVisionTrigger(const EnemyFieldVisionTrigger& trigger) { triggers.push_back(trigger); }
  void declareFields(ek::Fields& f) { f("triggers", triggers); }
};

class EnemyFieldVisionController : public ek::Component {
  EK_COMPONENT(EnemyFieldVisionController)
 public:
  static constexpr float kAllAround = 360;

  bool active = false;
  float frontVisionRange = 5;
  float backVisionRange = 6;  // carried, not used
  float fieldAngle = 10;      // degrees either side of the horizontal; 360: all around
  bool objectSpotted = false;
  float dot = 0;  // the last elevation angle, degrees
  bool playerIsInEnemyVision = false;
  bool playerSpottedFirstTime = false;
  ek::Vec2 directionToPlayer;
  ek::LayerMask targetLayerMask;
  bool rightAngles = false;  // the hero is on the right
  bool parentWatchingRight = false;
  std::vector<EnemyFieldVisionTrigger> visionTriggers;
  std::vector<bool> touching;

  void Activate() { active = true; }
  void Desactivate() { active = false; }

  void declareFields(ek::Fields& f) override;
  void report(nlohmann::json& entry) const override;
  void fixedUpdate() override;

 private:
  void look();
  void updateTriggers(ek::Vec2 origin);
};
