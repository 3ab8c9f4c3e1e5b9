#pragma once
// A surface sensor: a child object placed around a body that, each time it is asked
// isTouching(), runs one physics query against its layers and remembers what it found. The
// hero has ten of them; enemies, checkpoints, traps and the camera's areas use them too.

#include <string>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/data/layer_mask.h"
#include "engine/physics/physics_2d.h"
#include "game/combat/tag_id.h"
#include "game/player/sensors/layer_checker_type.h"

class LayerChecker : public ek::Component {
  EK_COMPONENT(LayerChecker)
 public:
  // ---- configuration (scene data) ----
  ek::Color colorRange = ek::Color::white();  // how the sensor is drawn in debug views
  LayerCheckerType layerCheckerType = LayerCheckerType::Ray;
  AutomaticRayShape automaticRayShape = AutomaticRayShape::None;
  ek::LayerMask targetLayerMask;
  float angle = 0;     // degrees counter-clockwise from world +x (not for AutomaticRayCast)
  float distance = 0;  // ray length; radius for Circle and for the automatic search
  ek::Vec2 size;       // box size for Square and the automatic Square gate
  ek::Vec2 offset;     // from the sensor's position; x follows the parent's facing

  // ---- run-time state ----
  ek::Vec2 direction;
  bool _isTouching = false;
  ek::RaycastHit2D hitImpact;  // the kept hit of StaticRayCast and AutomaticRayCast
  std::string touchingObjectTagName;
  ek::Handle<ek::GameObject> gameObjectCollision;
  ek::Handle<ek::Collider2D> colliderTouched;

  /// Runs the sensor's query now and returns whether anything of its layers is there.
  /// Nothing is cached between calls.
  bool isTouching();
  /// isTouching() and the found object carries the tag named by `tagId`.
  bool IsTouching(TagId tagId);
  /// IsTouching(tagId) and the kept hit's object is closer than `distanceMax`.
  bool IsInDistance(TagId tagId, float distanceMax);

  ek::GameObject* GetCollisionObject() const { return gameObjectCollision.get(); }
  const std::string& GetTouchingObjectTagName() const { return touchingObjectTagName; }
  /// Unit vector from the sensor to the found collider's object; zero when none was found.
  ek::Vec2 GetDirectionToTouchedObject() const;
  /// Distance from the sensor to the found object; -1 when none was found.
  float DistanceToObjectTouched() const;
  /// The kept hit's point (the origin before any kept hit).
  ek::Vec3 GetHitPoint() const { return {hitImpact.point.x, hitImpact.point.y, 0}; }
  /// Recomputes the working direction and returns it.
  ek::Vec2 GetDirection();
  float GetDistance() const { return distance; }
  void SetDistance(float d) { distance = d; }
  LayerCheckerType GetLayerCheckerType() const { return layerCheckerType; }
  void SetLayerCheckerType(LayerCheckerType type) { layerCheckerType = type; }
  ek::LayerMask GetTargetLayerMask() const { return targetLayerMask; }

  void declareFields(ek::Fields& f) override;
  void report(nlohmann::json& entry) const override;

 private:
  void updateDirection();
  void mirrorOffset();
  ek::Collider2D* query();
  ek::Vec2 position() const { return transform().position().xy(); }
};

/// isTouching() of the sensor, false when there is none.
bool touching(const ek::Handle<LayerChecker>& sensor);

