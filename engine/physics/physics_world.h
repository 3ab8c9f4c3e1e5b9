#pragma once
/// The 2D physics subsystem: one Box2D world per game world, with the project's gravity and
/// layer collision matrix. Each physics step (after the components' fixedUpdate) it
///   1. syncs bodies and shapes with their objects (teleports, reparenting, mirroring,
///      layer changes),
///   2. steps Box2D,
///   3. moves the objects of moving bodies,
///   4. collects the contacts that began, lasted or ended, and
///   5. delivers them to the components of both objects, so that handlers may create,
///      destroy, enable, disable and move anything.
/// Layer filtering uses the engine's own 32-bit masks (Box2D's 16-bit categories are unused).
/// Game code uses the components and Physics2D; the Box2D world is for the physics layer.

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "engine/core/system.h"
#include "engine/data/project.h"
#include "engine/physics/physics_2d.h"

class b2World;
class b2Body;

namespace ek {

class Collider2D;
class ContactRules;
class ContactTracker;
class RigidBody2D;

class PhysicsWorld final : public System {
 public:
  /// Reads gravity and the collision matrix from the world's project; the step length is
  /// the one the clock hands to fixedStep.
  explicit PhysicsWorld(World& world);
  ~PhysicsWorld() override;

  /// The physics subsystem of `world`. Throws std::logic_error when it has none.
  static PhysicsWorld& of(World& world);

  Vec2 gravity() const;
  void setGravity(Vec2 gravity);
  /// Whether objects on these layers collide (the project's matrix).
  bool layersCollide(int a, int b) const { return project_.layersCollide(a, b); }

  // Queries: see Physics2D, which forwards here for the current world.
  std::optional<RaycastHit2D> raycast(Vec2 origin, Vec2 direction, float distance, LayerMask mask,
                                      QueryTriggers triggers) const;
  std::vector<RaycastHit2D> raycastAll(Vec2 origin, Vec2 direction, float distance, LayerMask mask,
                                       QueryTriggers triggers) const;
  Collider2D* overlapCircle(Vec2 center, float radius, LayerMask mask, QueryTriggers triggers) const;
  std::vector<Collider2D*> overlapCircleAll(Vec2 center, float radius, LayerMask mask, QueryTriggers triggers) const;
  Collider2D* overlapBox(Vec2 center, Vec2 size, float angleDegrees, LayerMask mask, QueryTriggers triggers) const;
  std::vector<Collider2D*> overlapBoxAll(Vec2 center, Vec2 size, float angleDegrees, LayerMask mask,
                                         QueryTriggers triggers) const;
  Collider2D* overlapPoint(Vec2 point, LayerMask mask, QueryTriggers triggers) const;

  /// Moves bodies and shapes to where their objects are now (done before every step anyway).
  void syncTransforms();

  // ---- System hooks ----
  void fixedStep(World& world, float seconds) override;
  void objectFreed(GameObject& object) override;

  // ---- used by the physics components ----
  b2World& box2d() { return *box2d_; }
  /// A static body at a pose, for colliders without a rigid body.
  b2Body* createStaticBody(Vec2 position, float angle);
  void destroyBody(b2Body* body);
  /// Wakes `body` (when it can move) or, for a static body, every body near its shapes, so
  /// that resting bodies notice a shape that appeared, moved or changed layer.
  void wakeBodiesTouching(b2Body& body);
  std::uint64_t nextColliderId() { return ++lastColliderId_; }
  /// Colliders and bodies in the simulation (enabled on active objects) are synced each step.
  void add(Collider2D& collider);
  void remove(Collider2D& collider);
  void add(RigidBody2D& body);
  void remove(RigidBody2D& body);
  /// A collider leaves the simulation: its touching contacts end with exit events, delivered
  /// after the next step.
  void endContactsOf(Collider2D& collider);
  /// Colliders below `body`'s object that should now ride on it (it just appeared) attach.
  void adoptColliders(RigidBody2D& body);

 private:
  template <class T>
  static void addTo(std::vector<T*>& list, T& item);
  template <class T>
  static void removeFrom(std::vector<T*>& list, T& item);

  const Project& project_;
  std::unique_ptr<ContactRules> rules_;
  std::unique_ptr<b2World> box2d_;
  std::unique_ptr<ContactTracker> contacts_;
  std::vector<RigidBody2D*> bodies_;
  std::vector<Collider2D*> colliders_;
  std::uint64_t lastColliderId_ = 0;
};

}  // namespace ek
