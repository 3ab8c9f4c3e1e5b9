#pragma once
/// What a solid contact hands to onCollisionEnter2D / Stay2D / Exit2D. It is built for the
/// receiving side: `otherCollider` is the receiver's own collider, `collider` the one it
/// touched. Everything in it is valid during the call only (the contact points live in the
/// physics layer's buffer): keep Handles and copies (contacts()) to use them later.

#include <vector>

#include "engine/core/math.h"

namespace ek {

class Collider2D;
class RigidBody2D;
class GameObject;

struct ContactPoint2D {
  /// World position of the contact.
  Vec2 point;
  /// Unit normal pointing from the touched collider towards the receiver (up for a body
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
  /// Velocity of the touched body relative to the receiver's after the step, units per second.
  Vec2 relativeVelocity;

  /// Number of contact points; 0 on exit.
  int contactCount() const { return count_; }
  /// Contact point `index` (0 ≤ index < contactCount()).
  ContactPoint2D contact(int index) const {
    ContactPoint2D p = points_[index];
    p.normal = p.normal * normalSign_;
    return p;
  }
  /// Every contact point, copied.
  std::vector<ContactPoint2D> contacts() const {
    std::vector<ContactPoint2D> out;
    for (int i = 0; i < count_; ++i) out.push_back(contact(i));
    return out;
  }
  /// The first contact's normal, or zero when there is none.
  Vec2 normal() const { return count_ > 0 ? contact(0).normal : Vec2{}; }

 private:
  friend class ContactTracker;
  const ContactPoint2D* points_ = nullptr;
  int count_ = 0;
  float normalSign_ = 1;
};

}  // namespace ek
