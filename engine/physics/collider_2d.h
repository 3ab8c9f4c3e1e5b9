#pragma once
/// The base of every 2D collider. A collider puts its shape on the rigid body of its own
/// object or, failing that, of the nearest ancestor; with no body anywhere above it, it is a
/// static collider. Whatever body carries it, contacts and queries see the collider's own
/// object, so it keeps its own layer and tag. The shape follows the object's place relative
/// to the body, its mirroring (a half turn about the vertical axis) and its scale; those are
/// checked before every physics step, while shape settings changed through the setters
/// (size, offset, radius, trigger flag) take effect at once.

#include <cstdint>
#include <span>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/physics/placement_2d.h"

class b2Body;
class b2Fixture;

namespace ek {

class PhysicsWorld;
class RigidBody2D;
class ShapePlacer;

/// An axis-aligned box in world space.
struct Bounds2D {
  Vec2 min, max;
  Vec2 center() const { return (min + max) * 0.5f; }
  Vec2 size() const { return max - min; }
};

/// Receives a collider's shape in the local space of the collider's object (before scale,
/// rotation and mirroring). Subclasses describe their shape through it.
class ShapeSink {
 public:
  virtual ~ShapeSink() = default;
  /// An axis-aligned box in local space.
  virtual void box(Vec2 center, Vec2 size) = 0;
  /// A circle; its radius is scaled by the larger of the object's x and y scales.
  virtual void circle(Vec2 center, float radius) = 0;
  /// A vertical capsule `size.x` wide and `size.y` tall; shorter than wide, it is a circle.
  virtual void capsule(Vec2 center, Vec2 size) = 0;
  /// A closed polygon, convex or not (split into convex pieces when needed).
  virtual void polygon(std::span<const Vec2> points) = 0;
  /// A two-sided line segment.
  virtual void edge(Vec2 a, Vec2 b) = 0;
};

class Collider2D : public Component {
 public:
  ~Collider2D() override;

  /// A trigger reports overlaps (onTrigger…2D) and never pushes anything.
  bool isTrigger() const { return isTrigger_; }
  void setIsTrigger(bool trigger);
  /// Shape offset in the object's local space; its x mirrors with the object's facing.
  Vec2 offset() const { return offset_; }
  void setOffset(Vec2 offset);
  /// When set and the object has a PlatformEffector2D, the collider is a one-way platform.
  bool usedByEffector() const { return usedByEffector_; }
  void setUsedByEffector(bool used);
  float friction() const { return friction_; }
  void setFriction(float friction);
  /// Restitution, 0 (no bounce) to 1.
  float bounciness() const { return bounciness_; }
  void setBounciness(float bounciness);

  /// The rigid body this collider moves with, or null for a static collider (or one that is
  /// not in the simulation because it is disabled).
  RigidBody2D* attachedRigidbody() const { return rigidbody_; }
  /// True while the collider takes part in contacts and queries.
  bool isInSimulation() const;
  /// World-space bounds of the shape as the physics sees it (empty at the object's position
  /// when the collider is not in the simulation).
  Bounds2D bounds() const;
  /// True when the world point lies inside the shape.
  bool overlapPoint(Vec2 point) const;

  void declareFields(Fields& f) override;
  void awake() override;
  void onEnable() override;
  void onDisable() override;
  void onDestroy() override;

 protected:
  /// Describes the shape in the object's local space.
  virtual void describeShape(ShapeSink& shape) const = 0;
  /// Subclasses call this after changing a shape setting: the shape is rebuilt at once.
  void shapeChanged();

 private:
  friend class PhysicsWorld;
  friend class RigidBody2D;
  friend class ContactTracker;

  RigidBody2D* findRigidbody() const;
  /// Puts the collider on the right body with its current shape (removing the old shape).
  void attach();
  /// Takes the shape (and the collider's own static body) out of the simulation.
  void detach();
  /// The body under the collider is going away with its fixtures: forget them.
  void forgetBody();
  /// Creates the fixtures on body_ from the current placement.
  void buildFixtures();
  void destroyFixtures();
  /// Before a step: follow a new parent body, a teleported static object, a moved or
  /// mirrored child, and a layer change.
  void syncBeforeStep();
  /// Measures the placement on the body again; true when it changed since the fixtures were built.
  bool placementChanged();
  void refilter();

  // Data.
  bool isTrigger_ = false;
  bool usedByEffector_ = false;
  Vec2 offset_;
  float friction_ = 0.4f;
  float bounciness_ = 0;

  // Run-time.
  PhysicsWorld* physics_ = nullptr;
  RigidBody2D* rigidbody_ = nullptr;
  b2Body* body_ = nullptr;
  b2Body* ownBody_ = nullptr;  // the static body of a collider without a rigid body
  std::vector<b2Fixture*> fixtures_;
  std::uint64_t contactId_ = 0;   // stable order of contacts between colliders
  int filteredLayer_ = -1;        // the layer the fixtures were filtered with
  Affine2D placed_;               // object-to-body map the fixtures were built with
  Quat placedRotation_;           // the object's world rotation and scale then
  Vec3 placedScale_;
  std::uint64_t syncedAt_ = 0;    // Transform stamp when the placement was last looked at
  int registryIndex_ = -1;
};

}  // namespace ek
