/*
 * Moves a projectile by setting its body's velocity, and removes it when its timer ends, its
 * launch is too slow or it leaves the view. awake() fetches and stops the body and starts the
 * lifetime, so a launch has to come after it. OnEndTargetHit() cancels that timer.
 */
#include "game/combat/projectile_game_object.h"

#include <nlohmann/json.hpp>

#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/core/world.h"

namespace CombatSystem2D {

void ProjectileGameObject::declareFields(ek::Fields& f) {
  CollideableGameObject::declareFields(f);
  f("autoDesactivationDelay", autoDesactivationDelay)("_rigidbody2D", _rigidbody2D);
  f("notDestroyOnZeroSpeed", notDestroyOnZeroSpeed);
}

void ProjectileGameObject::report(nlohmann::json& entry) const {
  ek::RigidBody2D* body = _rigidbody2D.get();
  ek::Vec2 velocity = body ? body->velocity() : ek::Vec2{};
  entry["projectile"] = {{"velocity", {velocity.x, velocity.y}},
                         {"damagePoints", damagePoints},
                         {"hitted", hitted},
                         {"autoDesactivateRunning", autoDesactivateRunning}};
}

void ProjectileGameObject::awake() {
  OnAwakeGameObject();
  stopBody();
  startLifetime();
  OnAwake();
}

void ProjectileGameObject::stopBody() {
  if (!_rigidbody2D) _rigidbody2D = gameObject().getComponent<ek::RigidBody2D>();
  if (ek::RigidBody2D* body = _rigidbody2D.get()) body->setVelocity({0, 0});
}

void ProjectileGameObject::startLifetime() {
  if (autoDesactivationDelay > 0) startRoutine(_AutoDesactivate());
}

ek::Routine ProjectileGameObject::_AutoDesactivate() {
  if (autoDesactivateRunning) co_await ek::NextFrame();
  autoDesactivateRunning = true;
  co_await ek::Wait(autoDesactivationDelay);
  autoDesactivateRunning = false;
  world().destroy(&gameObject());
}

float ProjectileGameObject::speed() const {
  ek::RigidBody2D* body = _rigidbody2D.get();
  return body ? body->velocity().length() : 0;
}

void ProjectileGameObject::Shoot(ek::Vec2 vectorForce) {
  if (ek::RigidBody2D* body = _rigidbody2D.get()) body->setVelocity(vectorForce);
  // Facing follows the sign of x alone: 22 gives a yaw of 0, -22 gives 180, and so does a vertical
  // shot with x at 0.
  transform().setEulerAngles({0, vectorForce.x > 0 ? 0.0f : 180.0f, 0});
  // The speed is read back from the body, so a projectile without one counts as stopped; so does a
  // launch at (0.1, 0.1), about 0.14.
  if (speed() < kStoppedSpeed && !notDestroyOnZeroSpeed) world().destroy(&gameObject());
}

void ProjectileGameObject::OnInvisible() {
  if (!notDestroyOnZeroSpeed) world().destroy(&gameObject());
}

void ProjectileGameObject::OnEndTargetHit() {
  if (ek::RigidBody2D* body = _rigidbody2D.get()) body->setVelocity({0, 0});
  // With the lifetime stopped, the object stays in the world until something else removes it.
  stopAllRoutines();
}

}  // namespace CombatSystem2D
