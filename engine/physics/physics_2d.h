#pragma once
/// Physics queries of the current world (World::current()), each against a layer mask.
/// Queries see triggers and solid colliders alike unless told to ignore triggers, and never
/// see disabled colliders or bodies. A layer change of an object counts at once. A query may
/// run at any time outside the physics step (in updates, routines and contact handlers).
///
///   if (auto hit = ek::Physics2D::raycast(origin, {0, -1}, 0.3f, groundMask)) land(hit->point);
///   for (ek::Collider2D* c : ek::Physics2D::overlapCircleAll(center, 2, enemyMask)) …

#include <limits>
#include <optional>
#include <vector>

#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/data/layer_mask.h"

namespace ek {

class Collider2D;
class GameObject;
class RigidBody2D;
class Transform;

/// Whether a query reports triggers.
enum class QueryTriggers { Include, Ignore };

/// A ray's hit. Default-constructed, it is the empty hit (no collider, zero values). It holds
/// a handle, so a stored hit reads a null collider once that collider is destroyed.
struct RaycastHit2D {
  /// The collider hit; reads null once it is destroyed.
  Handle<Collider2D> collider;
  /// World point where the ray entered the shape (the origin when it starts inside one).
  Vec2 point;
  /// Surface normal at the point (against the ray when it starts inside a shape).
  Vec2 normal;
  /// Distance from the origin, in world units.
  float distance = 0;
  /// distance / the ray's length.
  float fraction = 0;

  /// The hit collider's object, or null.
  GameObject* gameObject() const;
  /// The hit collider's body, or null.
  RigidBody2D* rigidbody() const;
  /// The hit collider's object's transform, or null.
  Transform* transform() const;
};

/// The longest ray a query casts; "infinite" rays are clipped to it.
inline constexpr float kMaxRayDistance = 100000.0f;

class Physics2D {
 public:
  Physics2D() = delete;

  /// The nearest hit of a ray from `origin` along `direction` (normalised here) for
  /// `distance` units, or none. A ray that starts inside a collider hits it at distance 0.
  static std::optional<RaycastHit2D> raycast(Vec2 origin, Vec2 direction, float distance = kMaxRayDistance,
                                             LayerMask mask = LayerMask::all(),
                                             QueryTriggers triggers = QueryTriggers::Include);
  /// Every collider along the ray, nearest first, each once.
  static std::vector<RaycastHit2D> raycastAll(Vec2 origin, Vec2 direction, float distance = kMaxRayDistance,
                                              LayerMask mask = LayerMask::all(),
                                              QueryTriggers triggers = QueryTriggers::Include);
  /// A collider overlapping the circle, or null.
  static Collider2D* overlapCircle(Vec2 center, float radius, LayerMask mask = LayerMask::all(),
                                   QueryTriggers triggers = QueryTriggers::Include);
  /// Every collider overlapping the circle, each once.
  static std::vector<Collider2D*> overlapCircleAll(Vec2 center, float radius, LayerMask mask = LayerMask::all(),
                                                   QueryTriggers triggers = QueryTriggers::Include);
  /// A collider overlapping the box of `size` centred at `center`, turned by `angleDegrees`.
  static Collider2D* overlapBox(Vec2 center, Vec2 size, float angleDegrees = 0, LayerMask mask = LayerMask::all(),
                                QueryTriggers triggers = QueryTriggers::Include);
  /// Every collider overlapping the box, each once.
  static std::vector<Collider2D*> overlapBoxAll(Vec2 center, Vec2 size, float angleDegrees = 0,
                                                LayerMask mask = LayerMask::all(),
                                                QueryTriggers triggers = QueryTriggers::Include);
  /// A collider containing the point, or null.
  static Collider2D* overlapPoint(Vec2 point, LayerMask mask = LayerMask::all(),
                                  QueryTriggers triggers = QueryTriggers::Include);

  /// The current world's gravity (from project data unless changed).
  static Vec2 gravity();
  /// Changes the current world's gravity (world units per second squared) from the next step on.
  static void setGravity(Vec2 gravity);
};

}  // namespace ek
