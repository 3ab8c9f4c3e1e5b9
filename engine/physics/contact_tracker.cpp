#include "engine/physics/contact_tracker.h"

#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/physics/box2d_convert.h"
#include "engine/physics/collider_2d.h"
#include "engine/physics/rigid_body_2d.h"

namespace ek {

namespace {

template <class A, class B>
bool pairLess(const A& x, const B& y) {
  return x.a != y.a ? x.a < y.a : x.b < y.b;
}
template <class A, class B>
bool samePair(const A& x, const B& y) {
  return x.a == y.a && x.b == y.b;
}

Vec2 velocityOf(const Collider2D& collider) {
  RigidBody2D* body = collider.attachedRigidbody();
  return body ? body->velocity() : Vec2{};
}

}  // namespace

void ContactTracker::collect(b2World& world) {
  // This step's touching contacts, grouped by collider pair.
  touches_.clear();
  for (b2Contact* c = world.GetContactList(); c; c = c->GetNext()) {
    if (!c->IsTouching()) continue;
    bool trigger = c->GetFixtureA()->IsSensor() || c->GetFixtureB()->IsSensor();
    if (!trigger && !c->IsEnabled()) continue;  // passing through a one-way platform
    Collider2D* a = colliderOf(c->GetFixtureA());
    Collider2D* b = colliderOf(c->GetFixtureB());
    bool flipped = a->contactId_ > b->contactId_;
    if (flipped) std::swap(a, b);
    touches_.push_back({a->contactId_, b->contactId_, a, b, c, flipped, trigger});
  }
  auto byPair = [](const Touch& x, const Touch& y) { return pairLess(x, y); };
  if (!std::is_sorted(touches_.begin(), touches_.end(), byPair)) std::sort(touches_.begin(), touches_.end(), byPair);

  // Merge with the pairs of the last step: both lists are sorted by pair.
  std::vector<Pair>& now = nextTouching_;
  now.clear();
  std::size_t old = 0;
  for (std::size_t first = 0; first < touches_.size();) {
    const Touch& t = touches_[first];
    std::size_t last = first + 1;
    while (last < touches_.size() && samePair(touches_[last], t)) ++last;
    while (old < touching_.size() && pairLess(touching_[old], t)) events_.push_back({Phase::Exit, touching_[old++]});

    bool lasted = old < touching_.size() && samePair(touching_[old], t);
    Pair pair;
    if (lasted) {
      pair = touching_[old++];
      if (pair.trigger != t.trigger) {  // became or stopped being a trigger: a different contact
        events_.push_back({Phase::Exit, pair});
        lasted = false;
      }
    } else {
      pair = {t.a, t.b, t.colliderA, t.colliderB, t.trigger};
    }
    pair.trigger = t.trigger;
    addTouchEvent(lasted ? Phase::Stay : Phase::Enter, pair, first, last);
    now.push_back(std::move(pair));
    first = last;
  }
  while (old < touching_.size()) events_.push_back({Phase::Exit, touching_[old++]});
  std::swap(touching_, nextTouching_);
}

void ContactTracker::addTouchEvent(Phase phase, const Pair& pair, std::size_t first, std::size_t last) {
  if (phase == Phase::Stay) {  // a resting pile says nothing until something moves
    const b2Contact& c = *touches_[first].contact;
    if (!c.GetFixtureA()->GetBody()->IsAwake() && !c.GetFixtureB()->GetBody()->IsAwake()) return;
  }
  Event event{phase, pair, static_cast<std::uint32_t>(points_.size()), 0};
  if (!pair.trigger) {
    for (std::size_t i = first; i < last; ++i) {
      const Touch& t = touches_[i];
      b2WorldManifold manifold;
      t.contact->GetWorldManifold(&manifold);
      Vec2 normal = fromB2(manifold.normal) * (t.flipped ? -1.0f : 1.0f);
      for (int k = 0; k < t.contact->GetManifold()->pointCount; ++k)
        points_.push_back({fromB2(manifold.points[k]), normal, manifold.separations[k]});
    }
  }
  event.pointCount = static_cast<std::uint32_t>(points_.size()) - event.firstPoint;
  events_.push_back(std::move(event));
}

void ContactTracker::endPairsOf(const Collider2D& collider) {
  std::uint64_t id = collider.contactId_;
  bool dying = collider.isDestroyed() || collider.gameObject().isDestroyed();
  std::vector<Event> now;
  std::size_t kept = 0;
  for (std::size_t i = 0; i < touching_.size(); ++i) {
    if (touching_[i].a == id || touching_[i].b == id) (dying ? now : events_).push_back({Phase::Exit, touching_[i]});
    else touching_[kept++] = std::move(touching_[i]);
  }
  touching_.resize(kept);
  for (const Event& event : now) deliver(event, points_);
}

void ContactTracker::deliver() {
  // Handlers may end more pairs (disabling colliders); those exits wait for the next step,
  // and their points (none: exits have no points) go into a fresh buffer.
  std::swap(delivering_, events_);
  events_.clear();
  std::vector<ContactPoint2D> points = std::move(points_);
  points_.clear();
  for (const Event& event : delivering_) deliver(event, points);
  delivering_.clear();
  points.clear();
  if (points_.empty()) points_ = std::move(points);  // keep the capacity for the next step
}

void ContactTracker::deliver(const Event& event, const std::vector<ContactPoint2D>& points) {
  Collider2D* a = event.pair.colliderA.get();
  Collider2D* b = event.pair.colliderB.get();
  if (!a || !b) return;  // freed since
  const ContactPoint2D* first = event.pointCount ? points.data() + event.firstPoint : nullptr;
  deliverTo(*a, *b, event, first, true);
  deliverTo(*b, *a, event, first, false);
}

void ContactTracker::deliverTo(Collider2D& self, Collider2D& other, const Event& event, const ContactPoint2D* points,
                               bool selfIsA) {
  Collision2D collision;
  if (!event.pair.trigger) {
    collision.collider = &other;
    collision.otherCollider = &self;
    collision.rigidbody = other.attachedRigidbody();
    collision.gameObject = collision.rigidbody ? &collision.rigidbody->gameObject() : &other.gameObject();
    collision.relativeVelocity = velocityOf(other) - velocityOf(self);
    collision.points_ = points;
    collision.count_ = static_cast<int>(event.pointCount);
    collision.normalSign_ = selfIsA ? -1.0f : 1.0f;  // stored from A to B; turned to point at the receiver
  }

  GameObject* receivers[2] = {&self.gameObject(), nullptr};
  if (RigidBody2D* body = self.attachedRigidbody(); body && &body->gameObject() != receivers[0])
    receivers[1] = &body->gameObject();

  for (GameObject* object : receivers) {
    if (!object) continue;
    const auto& components = object->components();
    std::size_t count = components.size();  // components added by a handler wait for the next event
    for (std::size_t k = 0; k < count; ++k) {
      if (!object->activeInHierarchy() || object->isDestroyed()) break;
      Component& c = *components[k];
      if (c.isDestroyed()) continue;
      try {
        switch (event.phase) {
          case Phase::Enter: event.pair.trigger ? c.onTriggerEnter2D(other) : c.onCollisionEnter2D(collision); break;
          case Phase::Stay: event.pair.trigger ? c.onTriggerStay2D(other) : c.onCollisionStay2D(collision); break;
          case Phase::Exit: event.pair.trigger ? c.onTriggerExit2D(other) : c.onCollisionExit2D(collision); break;
        }
      } catch (const std::exception& e) {
        logError(c.className(), " contact handler failed on ", object->name, ": ", e.what());
      }
    }
  }
}

}  // namespace ek
