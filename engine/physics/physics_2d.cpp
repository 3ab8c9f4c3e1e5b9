/*
 * Forwards physics queries and gravity to the physics world that belongs to the current World.
 * Nothing is stored here: every call looks that world up again and passes its arguments on
 * unchanged. The accessors of a hit go through its collider handle when asked, so they answer for
 * the present moment and not for the time of the query.
 */
#include "engine/physics/physics_2d.h"

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/physics/collider_2d.h"
#include "engine/physics/physics_world.h"

namespace ek {

namespace {
// Because the lookup is not cached, a call made after the current World changes goes to the new
// one.
PhysicsWorld& current() { return PhysicsWorld::of(World::current()); }
}  // namespace

GameObject* RaycastHit2D::gameObject() const {
  // The handle gives null once the collider has been freed, so a hit kept for later must be tested
  // before use.
  Collider2D* c = collider.get();
  return c ? &c->gameObject() : nullptr;
}

RigidBody2D* RaycastHit2D::rigidbody() const {
  Collider2D* c = collider.get();
  // Null has two meanings here: the collider is gone, or it has no rigid body attached now.
  return c ? c->attachedRigidbody() : nullptr;
}

Transform* RaycastHit2D::transform() const {
  Collider2D* c = collider.get();
  return c ? &c->transform() : nullptr;
}

std::optional<RaycastHit2D> Physics2D::raycast(Vec2 origin, Vec2 direction, float distance, LayerMask mask,
                                               QueryTriggers triggers) {
  return current().raycast(origin, direction, distance, mask, triggers);
}

std::vector<RaycastHit2D> Physics2D::raycastAll(Vec2 origin, Vec2 direction, float distance, LayerMask mask,
                                                QueryTriggers triggers) {
  return current().raycastAll(origin, direction, distance, mask, triggers);
}

Collider2D* Physics2D::overlapCircle(Vec2 center, float radius, LayerMask mask, QueryTriggers triggers) {
  return current().overlapCircle(center, radius, mask, triggers);
}

std::vector<Collider2D*> Physics2D::overlapCircleAll(Vec2 center, float radius, LayerMask mask, QueryTriggers triggers) {
  return current().overlapCircleAll(center, radius, mask, triggers);
}

Collider2D* Physics2D::overlapBox(Vec2 center, Vec2 size, float angleDegrees, LayerMask mask, QueryTriggers triggers) {
  return current().overlapBox(center, size, angleDegrees, mask, triggers);
}

std::vector<Collider2D*> Physics2D::overlapBoxAll(Vec2 center, Vec2 size, float angleDegrees, LayerMask mask,
                                                  QueryTriggers triggers) {
  return current().overlapBoxAll(center, size, angleDegrees, mask, triggers);
}

Collider2D* Physics2D::overlapPoint(Vec2 point, LayerMask mask, QueryTriggers triggers) {
  return current().overlapPoint(point, mask, triggers);
}

Vec2 Physics2D::gravity() { return current().gravity(); }
// This sets the gravity of the current World's physics only.
void Physics2D::setGravity(Vec2 gravity) { current().setGravity(gravity); }

}  // namespace ek
