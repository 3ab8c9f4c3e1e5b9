/*
 * Runs one Box2D world in step with the game objects. Bodies and colliders sit in two unordered
 * lists, and each item stores its own slot, so it can leave without a search. A step pushes object
 * poses into Box2D, solves, pulls the results back and only then delivers contacts, so handlers
 * run when neither list is being walked by the step and Box2D is unlocked.
 */
#include "engine/physics/physics_world.h"

#include <stdexcept>

#include "engine/core/world.h"
#include "engine/physics/box2d_convert.h"
#include "engine/physics/collider_2d.h"
#include "engine/physics/contact_rules.h"
#include "engine/physics/contact_tracker.h"
#include "engine/physics/rigid_body_2d.h"

namespace ek {

namespace {

// Solver iterations per step (Box2D's recommended values).
constexpr int kVelocityIterations = 8;
constexpr int kPositionIterations = 3;

}  // namespace

template <class T>
void PhysicsWorld::addTo(std::vector<T*>& list, T& item) {
  // A slot of 0 or more means the item is already listed, so a repeated add cannot make it sync
  // twice per step.
  if (item.registryIndex_ >= 0) return;
  item.registryIndex_ = static_cast<int>(list.size());
  list.push_back(&item);
}

template <class T>
void PhysicsWorld::removeFrom(std::vector<T*>& list, T& item) {
  if (item.registryIndex_ < 0) return;
  auto index = static_cast<std::size_t>(item.registryIndex_);
  // The last item fills the gap, so order is not kept: removing slot 1 of 4 moves the item in slot
  // 3 to slot 1 and sets its index to 1.
  list[index] = list.back();
  list[index]->registryIndex_ = item.registryIndex_;
  list.pop_back();
  // Must come last: when the item is itself the last one, the index update above has just written
  // its old slot back.
  item.registryIndex_ = -1;
}

PhysicsWorld::PhysicsWorld(World& world)
    : project_(world.project()),
      rules_(std::make_unique<ContactRules>(*this)),
      box2d_(std::make_unique<b2World>(toB2(project_.gravity))),
      contacts_(std::make_unique<ContactTracker>()) {
  // Box2D keeps bare pointers to the rules. Since rules_ is declared before box2d_, it is
  // destroyed after the world that uses it.
  box2d_->SetContactFilter(rules_.get());
  box2d_->SetContactListener(rules_.get());
}

// Defined here because the header only forward-declares the types its unique_ptrs must delete.
PhysicsWorld::~PhysicsWorld() = default;

PhysicsWorld& PhysicsWorld::of(World& world) {
  PhysicsWorld* physics = world.system<PhysicsWorld>();
  if (!physics) throw std::logic_error("the world has no physics system");
  return *physics;
}

Vec2 PhysicsWorld::gravity() const { return fromB2(box2d_->GetGravity()); }

void PhysicsWorld::setGravity(Vec2 gravity) { box2d_->SetGravity(toB2(gravity)); }

// ---- the step ------------------------------------------------------------------------------

void PhysicsWorld::syncTransforms() {
  // Bodies first: the colliders' placement is measured against their bodies.
  for (RigidBody2D* body : bodies_) body->syncBeforeStep();
  // Indexed, with the size read on each pass, so the loop stays valid if a sync makes the list
  // grow.
  for (std::size_t i = 0; i < colliders_.size(); ++i) colliders_[i]->syncBeforeStep();
}

void PhysicsWorld::fixedStep(World&, float seconds) {
  syncTransforms();
  box2d_->Step(seconds, kVelocityIterations, kPositionIterations);
  for (RigidBody2D* body : bodies_) body->syncAfterStep();
  contacts_->collect(*box2d_);
  contacts_->deliver();
}

void PhysicsWorld::objectFreed(GameObject& object) {
  for (const auto& component : object.components()) {
    if (auto* body = dynamic_cast<RigidBody2D*>(component.get())) body->releaseBody();
    else if (auto* collider = dynamic_cast<Collider2D*>(component.get())) {
      collider->detach();
      remove(*collider);
    }
  }
}

// ---- bodies and colliders ------------------------------------------------------------------

b2Body* PhysicsWorld::createStaticBody(Vec2 position, float angle) {
  b2BodyDef def;
  def.type = b2_staticBody;
  def.position = toB2(position);
  def.angle = angle;
  return box2d_->CreateBody(&def);
}

void PhysicsWorld::destroyBody(b2Body* body) { box2d_->DestroyBody(body); }

void PhysicsWorld::wakeBodiesTouching(b2Body& body) {
  // A body that can move only needs waking itself; a static one never wakes, so its neighbours are
  // woken instead.
  if (body.GetType() != b2_staticBody) {
    body.SetAwake(true);
    return;
  }
  struct Waker final : b2QueryCallback {
    bool ReportFixture(b2Fixture* fixture) override {
      fixture->GetBody()->SetAwake(true);  // does nothing to static bodies
      return true;
    }
  } waker;
  // Tests bounding boxes, not exact shapes, so bodies that are merely near are woken too.
  for (b2Fixture* f = body.GetFixtureList(); f; f = f->GetNext())
    for (int i = 0; i < f->GetShape()->GetChildCount(); ++i) box2d_->QueryAABB(&waker, f->GetAABB(i));
}

void PhysicsWorld::add(Collider2D& collider) { addTo(colliders_, collider); }
void PhysicsWorld::remove(Collider2D& collider) { removeFrom(colliders_, collider); }
void PhysicsWorld::add(RigidBody2D& body) { addTo(bodies_, body); }
void PhysicsWorld::remove(RigidBody2D& body) { removeFrom(bodies_, body); }

void PhysicsWorld::endContactsOf(Collider2D& collider) { contacts_->endPairsOf(collider); }

void PhysicsWorld::adoptColliders(RigidBody2D& body) {
  for (Collider2D* c : body.gameObject().getComponentsInChildren<Collider2D>())
    if (c->registryIndex_ >= 0 && c->rigidbody_ != &body && c->findRigidbody() == &body) c->attach();
}

}  // namespace ek
