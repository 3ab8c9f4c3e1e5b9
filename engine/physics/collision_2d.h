#pragma once
/// What a solid contact hands to onCollisionEnter2D / Stay2D / Exit2D. It is built for the
/// receiving side: `otherCollider` is the receiver's own collider, `collider` the one it
/// touched. Pointers are valid during the call (destruction is deferred to the end of the
/// frame); keep a Handle to refer to them later.

#include <vector>

#include "engine/core/math.h"

namespace ek {

class Collider2D;
class RigidBody2D;
class GameObject;

struct ContactPoint2D {
  /// World position of the contact.
  Vec2 point;
  /// Unit normal pointing from the other collider towards the receiver (up for a body
  /// standing on the ground).
  Vec2 normal;
  /// Negative when the shapes overlap, in world units.
  float separation = 0;
};

struct Collision2D {
  /// The collider that was touched.
  Collider2D* collider = nullptr;
  /// The receiver's own collider.
  Collider2D* otherCollider = nullptr;
  /// The touched collider's body, or null when it is static.
  RigidBody2D* rigidbody = nullptr;
  /// The touched body's object, or the touched collider's object when it has no body.
  GameObject* gameObject = nullptr;
  /// Contact points; empty on exit.
  std::vector<ContactPoint2D> contacts;
  /// Velocity of the touched body relative to the receiver's, in units per second.
  Vec2 relativeVelocity;

  /// The first contact's normal, or zero when there is none.
  Vec2 normal() const { return contacts.empty() ? Vec2{} : contacts.front().normal; }
};

}  // namespace ek
