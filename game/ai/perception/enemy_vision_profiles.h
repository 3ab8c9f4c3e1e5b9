#pragma once
// The shape sensor with vision profiles: a surface sensor (without an offset) that can also
// tell whether what it touches lies within a profile's range, measured straight, across or
// up. Like the view cone it is read by scene components; the enemy states gate on plain
// LayerChecker sensors.

#include <string>
#include <vector>

#include "engine/core/math.h"
#include "game/ai/perception/enemy_vision_trigger.h"
#include "game/player/sensors/layer_checker.h"

namespace EnemyFieldVision {

/// The probe shapes; the same values as the surface sensor's.
using VisionType = LayerCheckerType;

/// A vision profile: how far the sensor sees, and along which axis the distance is taken.
struct EnemyVisionObject {
  bool onlyX = false;  // measure the vertical distance only
  bool onlyY = false;  // measure the horizontal distance only
  float visionRange = 12;
  ek::Color rayColor{0, 1, 0, 1};  // for debug drawing
  void declareFields(ek::Fields& f) { f("onlyX", onlyX)("onlyY", onlyY)("visionRange", visionRange)("rayColor", rayColor); }
};

class EnemyFieldVisionController : public LayerChecker {
 public:
  // Its own data name: the view cone already answers to "EnemyFieldVisionController".
  static constexpr const char* kClassName = "EnemyFieldVision.EnemyFieldVisionController";
  const char* className() const override { return kClassName; }

  std::vector<EnemyVisionObject> enemyVisionObjects;

  void InitVisions(std::vector<EnemyVisionObject> visions) { enemyVisionObjects = std::move(visions); }
  /// Whether the sensor touches something now, closer than the profile's range (and not at
  /// the sensor itself). Both axis flags at once never see anything. No profile: false, with
  /// an error in the log.
  bool InVision(const EnemyVisionObject* profile);
  void SetVisionType(VisionType type) { SetLayerCheckerType(type); }
  VisionType GetVisionType() const { return GetLayerCheckerType(); }

  void declareFields(ek::Fields& f) override;
};

}  // namespace EnemyFieldVision
