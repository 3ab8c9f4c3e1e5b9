#pragma once
/// Hurts by touch: spikes, kill zones, an enemy's body. A touched object whose tag is listed
/// and that can take damage gets the points (or dies outright with `forceDie`); then the
/// collider rests for a moment so one touch is one hit.

#include <vector>

#include "engine/core/component.h"
#include "game/combat/tag_id.h"

namespace ek {
class Collider2D;
class GameObject;
}  // namespace ek

class DamageDeliver : public ek::Component {
  EK_COMPONENT(DamageDeliver)

 public:
  /// Seconds the collider stays off after a hit.
  static constexpr float kRearmDelay = 0.4f;

  std::vector<TagId> targetTags{TagId::Player};
  /// Kill outright through Die() instead of dealing points.
  bool forceDie = false;
  int damagePoints = 1;

  void declareFields(ek::Fields& f) override {
    f("targetTags", targetTags)("forceDie", forceDie)("damagePoints", damagePoints);
  }
  void awake() override { setColliderEnabled(true); }
  void onEnable() override { setColliderEnabled(true); }
  void onTriggerEnter2D(ek::Collider2D& other) override;
  void onCollisionEnter2D(const ek::Collision2D& collision) override;

 private:
  void touch(ek::GameObject& other);
  void setColliderEnabled(bool enabled);
  ek::Routine _Rearm();
};
