#pragma once
/// Base of the projectiles that launchers and summoners fire: a free object with a physics
/// body that hurts its targets on contact and removes itself when its lifetime ends or it
/// leaves the camera's view (a hit or a stop is up to each kind).

#include <nlohmann/json_fwd.hpp>

#include "engine/core/object.h"
#include "engine/physics/rigid_body_2d.h"
#include "game/combat/collideable_game_object.h"
#include "game/world/invisible_report.h"

namespace CombatSystem2D {

class ProjectileGameObject : public CollideableGameObject, public InvisibleReport {
 public:
  /// Below this speed (units per second) a projectile counts as stopped.
  static constexpr float kStoppedSpeed = 0.2f;

  /// Lifetime in seconds; 0 or less keeps it until something else removes it.
  float autoDesactivationDelay = 4;
  /// The body, fetched from this object when created if the data sets none.
  ek::Handle<ek::RigidBody2D> _rigidbody2D;
  bool autoDesactivateRunning = false;
  /// Survives stopping and leaving the view.
  bool notDestroyOnZeroSpeed = false;

  void declareFields(ek::Fields& f) override;
  void report(nlohmann::json& entry) const override;
  void awake() override;

  /// The launchers' entry: flies at `vectorForce`, facing its flight; a shot slower than
  /// kStoppedSpeed is removed at once unless notDestroyOnZeroSpeed.
  void Shoot(ek::Vec2 vectorForce);
  /// Out of the camera's view: removed unless notDestroyOnZeroSpeed.
  void OnInvisible() override;
  void OnVisible() override {}
  /// The summoners' entries; nothing unless a kind launches itself.
  virtual void Attack() {}
  virtual void Attack(float /*delay*/) {}
  /// Reuse hooks: the body set-up again, and the lifetime again.
  void OnPreActivatationPoolObject() { stopBody(); }
  void OnPostActivatationPoolObject() { startLifetime(); }

 protected:
  virtual void OnAwakeGameObject() {}
  virtual void OnAwake() {}
  void OnTargetHit() override {}
  /// Stops where it hit and ends its timers, the lifetime included.
  void OnEndTargetHit() override;
  /// The body's speed, 0 without a body.
  float speed() const;

 private:
  void stopBody();
  void startLifetime();
  ek::Routine _AutoDesactivate();
};

}  // namespace CombatSystem2D
