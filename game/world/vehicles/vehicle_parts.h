#pragma once
/// The small parts of a floating vehicle: a thruster flame (VehicleFire), the picture it wears
/// (VehicleSkin), and ChildCollision, which relays the contacts and hits of a child collider
/// to the vehicle that owns it.

#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "game/combat/i_damage_reporter.h"
#include "game/world/vehicles/vehicle_types.h"

namespace ek {
class SpriteRenderer;
}
class AnimatorController;

class VehicleFire : public ek::Component {
  EK_COMPONENT(VehicleFire)

 public:
  AnimationColor color = AnimationColor::Blue;
  AnimationSize sizeId = AnimationSize::Normal;
  /// Found among the children when empty.
  ek::Handle<AnimatorController> animator;
  /// Found among the children when empty.
  ek::Handle<ek::SpriteRenderer> spriteHolder;
  /// The flame's starting angle about the view axis.
  float initAngle = 0;

  void declareFields(ek::Fields& f) override;
  void report(nlohmann::json& entry) const override;
  void awake() override;

  /// Shows the flame at a size and plays its colour's animation ("BlueSmall", "OrangeBig", …).
  void Play(AnimationColor color, AnimationSize size);
  /// Back to the starting angle.
  void Stop();
  void GoRight() {}
  void GoLeft() {}
  void Hide();
};

class VehicleSkin : public ek::Component {
  EK_COMPONENT(VehicleSkin)

 public:
  /// Sprite names, one per skin.
  std::vector<std::string> skinSprites;

  void declareFields(ek::Fields& f) override { f("skinSprites", skinSprites); }
  /// Shows picture `id` (the last one when `id` is past the end) on this object's sprite.
  void ChangeSprites(VehicleSkinId id);
};

/// Told about what touches the parts of a vehicle and about hits on them.
class IChildCollisionReporter {
 public:
  virtual ~IChildCollisionReporter() = default;
  virtual void OnPhysicsEnter(ek::GameObject& other) = 0;
  virtual void OnPhysicsExit(ek::GameObject& other) = 0;
  virtual void OnTakeDamage() = 0;
};

class ChildCollision : public ek::Component, public CombatSystem2D::IDamageReporter {
  EK_COMPONENT(ChildCollision)

 public:
  void awake() override;
  void onTriggerEnter2D(ek::Collider2D& other) override;
  void onTriggerExit2D(ek::Collider2D& other) override;
  void onCollisionEnter2D(const ek::Collision2D& collision) override;
  void onCollisionExit2D(const ek::Collision2D& collision) override;

  void TakeDamage(int damagePoints) override;
  void Die() override {}

 private:
  IChildCollisionReporter* reporter() const;
  ek::Handle<ek::Component> collisionReporter;
};

/// The object a contact is about: the touched collider's body's object, else its own (the
/// hero's feet and sword count as the hero).
ek::GameObject& ContactObject(ek::Collider2D& collider);
