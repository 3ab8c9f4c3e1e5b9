#pragma once
/// A hovering vehicle the hero can ride. It hums, shows two thruster flames whose colour
/// tells its fuel and whose size its balance, tilts towards the side the hero stands on,
/// sinks under the hero when its fuel runs low, can follow a waypoint path (on its own, once
/// boarded, or only while ridden) and explodes after a hit or when boarded too damaged.
/// Contacts reach it directly or through ChildCollision on its child colliders.

#include <string>

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/object.h"
#include "game/world/vehicles/vehicle_parts.h"
#include "game/world/vehicles/vehicle_types.h"

namespace ek {
class SpriteRenderer;
}
namespace CombatSystem2D {
class DamageFeedbackEffect;
}
class LayerChecker;
class WayPointManager;

class FloatingVehicleController : public ek::Component, public IChildCollisionReporter {
  EK_COMPONENT(FloatingVehicleController)

 public:
  // ---- configuration ----
  FloatingVehicleType floatingVehicleType = FloatingVehicleType::Static;
  FuelLevel fuelLevel = FuelLevel::Full;
  HealthLevel healthLevel = HealthLevel::Full;
  VehicleWeight vehicleWeight = VehicleWeight::Light;
  CenterMassType centerMassType = CenterMassType::None;
  bool followPointsInLoop = false;
  bool stopOnFinalWayPoint = false;
  VehicleSkinId vehicleSkinId = VehicleSkinId::Skin1;
  ek::Handle<VehicleSkin> vehicleSkin;
  /// Set by anyone to restart the vehicle on the next frame.
  bool restartObject = false;
  ek::Handle<CombatSystem2D::DamageFeedbackEffect> damageFeedbackEffect;
  /// Template spawned where it explodes.
  std::string explosionEffect;
  ek::Handle<VehicleFire> fireA, fireB;
  /// Sensors for the hero on side A (the right, facing right), in the middle and on side B;
  /// the hero on side B tilts it counter-clockwise (down on that side) up to maxRotationLeft.
  ek::Handle<LayerChecker> playerCheckerA, playerCheckerCentral, playerCheckerB;
  /// Degrees of tilt per frame.
  float rotationSpeed = 1;
  float maxRotationRight = 20, maxRotationLeft = 20;
  ek::Handle<ek::SpriteRenderer> spriteHolder;
  std::string turbineSfx, damageSfx;
  /// Seconds after creation or a restart before it follows its path.
  float delayActivateFollowPoints = 1;
  ek::Handle<WayPointManager> wayPointManager;
  /// Units per second of sinking (or climbing back).
  float speedFalling = 1;
  /// Units per second along the path.
  float moveSpeed = 2;

  // ---- run-time state ----
  AnimationColor fireColor = AnimationColor::Blue;
  bool isFacingRight = true, isGoingToExplode = false, destroyed = false;
  bool playerIsOnVehicle = false, playerIsTouchingLayer = false, playerCollisionOnVehicle = false;
  /// Set while the hero's boarding contact is being handled.
  bool damageSfxWasPlayed = false;
  bool activeToFollowPoints = false, activeFollowPoints = false;
  float angle = 0, factor = 1;
  ek::Vec3 rotation, rotationVel, targetRotation;
  ek::Vec2 directionPath, directionWeight, currentTargetPoint;
  float distanceTarget = 0;
  ek::Handle<ek::GameObject> collisionGameObject;

  void declareFields(ek::Fields& f) override;
  void report(nlohmann::json& entry) const override;
  void awake() override;
  void lateUpdate() override;
  void onCollisionEnter2D(const ek::Collision2D& collision) override;
  void onCollisionExit2D(const ek::Collision2D& collision) override;
  void onTriggerEnter2D(ek::Collider2D& other) override;
  void onTriggerExit2D(ek::Collider2D& other) override;

  /// Back to how it was created: configuration, place, path and health.
  void RestartObject();
  void OnPhysicsEnter(ek::GameObject& other) override;
  void OnPhysicsExit(ek::GameObject& other) override;
  void OnTakeDamage() override;

 private:
  struct Saved {
    FloatingVehicleType type = FloatingVehicleType::Static;
    FuelLevel fuel = FuelLevel::Full;
    HealthLevel health = HealthLevel::Full;
    CenterMassType centerMass = CenterMassType::None;
    ek::Vec2 target;
  } saved_;
  ek::Vec2 initialPosition_;

  void setUp();
  void UpdateHealth();
  void InitBalance();
  void InitFlames();
  void UpdateRider(bool touching);
  void UpdateBalance(bool touchingA, bool touchingB, bool touching);
  void Move();
  void FollowPath();
  void release();
  void face(bool right);
  void setSpriteShown(bool shown);
  ek::Routine _PathDelay();
  ek::Routine _Explode();
};
