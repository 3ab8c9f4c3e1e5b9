/*
 * Turns the contacts left touching after a Box2D step into events per collider pair, then calls
 * the handlers. collect() sorts the touches by pair and merges them with the sorted pairs of the
 * step before: a pair in both lists stays, one in the new list enters, one in the old list exits.
 * The resulting events and their contact points wait in shared buffers until deliver() hands them
 * to both sides. endPairsOf() takes pairs out of the remembered list between steps, so the next
 * merge no longer finds them there.
 */
#include "engine/physics/contact_tracker.h"

#include <algorithm>
#include <array>
#include <bit>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/physics/box2d_convert.h"
#include "engine/physics/collider_2d.h"
#include "engine/physics/rigid_body_2d.h"

namespace ek {

namespace {

// Orders by the first id, then the second: (2, 9) comes before (3, 4). It is a template because
// the merge compares a Pair with a Touch, while sorting compares two touches.
template <class A, class B>
bool pairLess(const A& x, const B& y) {
  return x.a != y.a ? x.a < y.a : x.b < y.b;
}
template <class A, class B>
bool samePair(const A& x, const B& y) {
  return x.a == y.a && x.b == y.b;
}

// Enter wins over stay, and with both flags false the answer is the exit hook.
Component::ContactHook hookOf(bool enter, bool stay, bool trigger) {
  if (trigger) return enter ? Component::kTriggerEnter : stay ? Component::kTriggerStay : Component::kTriggerExit;
  return enter ? Component::kCollisionEnter : stay ? Component::kCollisionStay : Component::kCollisionExit;
}

/// Whether a component of the collider's object, or of the object of the body it rides on,
/// may handle the hook.
bool anyHandles(const Collider2D& collider, Component::ContactHook hook) {
  const GameObject* receivers[2] = {&collider.gameObject(), nullptr};
  // The body's object is added only when it differs from the collider's own, so the same
  // components are not asked twice. deliverTo() picks its receivers by the same rule.
  if (RigidBody2D* body = collider.attachedRigidbody(); body && &body->gameObject() != receivers[0])
    receivers[1] = &body->gameObject();
  for (const GameObject* object : receivers) {
    if (!object) continue;
    for (const auto& c : object->components())
      if (c->handlesContacts(hook) && !c->isDestroyed()) return true;
  }
  return false;
}

// A collider without a rigid body counts as standing still.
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
    // Box2D may list the same two colliders in either order. Putting the smaller id first gives
    // them one key, and the flag remembers the swap so that the normal can be turned to match.
    bool flipped = a->contactId_ > b->contactId_;
    if (flipped) std::swap(a, b);
    touches_.push_back({a->contactId_, b->contactId_, a, b, c, flipped, trigger});
  }
  sortTouchesByPair();

  // Merge with the pairs of the last step: both lists are sorted by pair.
  std::vector<Pair>& now = nextTouching_;
  now.clear();
  std::size_t old = 0;
  for (std::size_t first = 0; first < touches_.size();) {
    const Touch& t = touches_[first];
    // A collider made of several fixtures can have several contacts with the same other collider.
    // The range from first to last gathers them into one event.
    std::size_t last = first + 1;
    while (last < touches_.size() && samePair(touches_[last], t)) ++last;
    while (old < touching_.size() && pairLess(touching_[old], t)) addExitEvent(std::move(touching_[old++]));

    // The old pairs that sort before this one have just been sent off as exits, so the next old
    // entry is either this pair or a later one.
    bool lasted = old < touching_.size() && samePair(touching_[old], t);
    Pair pair;
    if (lasted) {
      pair = std::move(touching_[old++]);
      // The handlers for triggers and solid contacts differ, so the pair exits under its old kind
      // and enters under the new one in the same step.
      if (pair.trigger != t.trigger) {  // became or stopped being a trigger: a different contact
        Pair ended = pair;
        addExitEvent(std::move(ended));
        lasted = false;
      }
    } else {
      pair = {t.a, t.b, t.colliderA, t.colliderB, t.trigger};
    }
    pair.trigger = t.trigger;
    addTouchEvent(lasted ? Phase::Stay : Phase::Enter, t, first, last);
    // The pair is remembered even when addTouchEvent() queued nothing for it; otherwise it would
    // enter again on the next step.
    now.push_back(std::move(pair));
    first = last;
  }
  while (old < touching_.size()) addExitEvent(std::move(touching_[old++]));
  // What is left here has been moved from. After the swap, this step's pairs are the ones the next
  // merge compares against.
  touching_.clear();
  std::swap(touching_, nextTouching_);
}

void ContactTracker::sortTouchesByPair() {
  auto byPair = [](const Touch& x, const Touch& y) { return pairLess(x, y); };
  if (std::is_sorted(touches_.begin(), touches_.end(), byPair)) return;
  // A radix sort of (pair key, index) records, least significant digit first: linear in the
  // number of touches, where a comparison sort used to be the tracker's largest cost.
  std::uint64_t stride = 1;
  // The stride is one more than the largest b, so b can't spill into the part of the key that
  // holds a. With a largest b of 7 the stride is 8: (2, 5) becomes 21 and (3, 4) becomes 28, in
  // pair order.
  for (const Touch& t : touches_) stride = std::max(stride, t.b + 1);
  order_.clear();
  std::uint64_t largest = 0;
  for (std::size_t i = 0; i < touches_.size(); ++i) {
    std::uint64_t key = touches_[i].a * stride + touches_[i].b;  // ids stay far below 2^32
    largest = std::max(largest, key);
    order_.push_back({key, static_cast<std::uint32_t>(i)});
  }
  constexpr int kDigitBits = 11;
  constexpr std::size_t kDigits = std::size_t{1} << kDigitBits;
  std::array<std::uint32_t, kDigits + 1> counts;
  scratch_.resize(order_.size());
  // Passes stop once the bits of the largest key are used up: a largest key of 5000 has 13 bits
  // and takes two passes of 11. Each pass keeps the order of equal digits, which the later passes
  // rely on.
  for (int shift = 0; shift < static_cast<int>(std::bit_width(largest)); shift += kDigitBits) {
    std::fill(counts.begin(), counts.end(), 0u);
    // Counting one slot higher makes the running sum give the start of each digit's run. For
    // digits 0, 2, 2 the sums are 0, 1, 1, 3, so digit 2 starts at index 1.
    for (const auto& record : order_) ++counts[((record.first >> shift) & (kDigits - 1)) + 1];
    for (std::size_t d = 1; d <= kDigits; ++d) counts[d] += counts[d - 1];
    for (const auto& record : order_) scratch_[counts[(record.first >> shift) & (kDigits - 1)]++] = record;
    std::swap(order_, scratch_);
  }
  sorted_.clear();
  for (const auto& record : order_) sorted_.push_back(touches_[record.second]);
  std::swap(touches_, sorted_);
}

void ContactTracker::addExitEvent(Pair&& pair) {
  Event event;
  event.phase = Phase::Exit;
  event.trigger = pair.trigger;
  event.ended = std::move(pair);
  events_.push_back(std::move(event));
}

void ContactTracker::addTouchEvent(Phase phase, const Touch& touch, std::size_t first, std::size_t last) {
  if (phase == Phase::Stay) {  // a resting pile says nothing until something moves
    const b2Contact& c = *touch.contact;
    if (!c.GetFixtureA()->GetBody()->IsAwake() && !c.GetFixtureB()->GetBody()->IsAwake()) return;
  }
  // Most colliders (walls, floors, props) have nobody listening: skip the points and the calls.
  Component::ContactHook hook = hookOf(phase == Phase::Enter, phase == Phase::Stay, touch.trigger);
  // Only the event is skipped. Exits are queued without this test, and deliverTo() finds out who
  // receives them.
  if (!anyHandles(*touch.colliderA, hook) && !anyHandles(*touch.colliderB, hook)) return;
  Event event{phase, touch.trigger, touch.colliderA, touch.colliderB, {}, static_cast<std::uint32_t>(points_.size()), 0};
  if (!touch.trigger) {
    for (std::size_t i = first; i < last; ++i) {
      const Touch& t = touches_[i];
      b2WorldManifold manifold;
      t.contact->GetWorldManifold(&manifold);
      // After this turn the stored normal points from colliderA to colliderB, whichever fixture
      // Box2D put first.
      Vec2 normal = fromB2(manifold.normal) * (t.flipped ? -1.0f : 1.0f);
      for (int k = 0; k < t.contact->GetManifold()->pointCount; ++k)
        points_.push_back({fromB2(manifold.points[k]), normal, manifold.separations[k]});
    }
  }
  // Points are kept as an index and a count, because a pointer would dangle when points_ grows.
  event.pointCount = static_cast<std::uint32_t>(points_.size()) - event.firstPoint;
  events_.push_back(std::move(event));
}

void ContactTracker::endPairsOf(const Collider2D& collider) {
  std::uint64_t id = collider.contactId_;
  bool dying = collider.isDestroyed() || collider.gameObject().isDestroyed();
  std::vector<Event> now;
  std::size_t kept = 0;
  for (std::size_t i = 0; i < touching_.size(); ++i) {
    if (touching_[i].a == id || touching_[i].b == id) {
      Event exit;
      exit.phase = Phase::Exit;
      exit.trigger = touching_[i].trigger;
      exit.ended = std::move(touching_[i]);
      (dying ? now : events_).push_back(std::move(exit));
    } else {
      // Closing the gaps in place keeps the remaining pairs sorted, as the merge in collect()
      // requires.
      touching_[kept++] = std::move(touching_[i]);
    }
  }
  touching_.resize(kept);
  // Handlers run after the list is whole again, so one that ends further pairs from here works on
  // a consistent touching_.
  for (const Event& event : now) deliver(event, points_);
}

void ContactTracker::deliver() {
  // Handlers may end more pairs (disabling colliders); those exits wait for the next step,
  // and their points (none: exits have no points) go into a fresh buffer.
  std::swap(delivering_, events_);
  events_.clear();
  // The points move to a local buffer that handlers can't reach, so the pointers handed out in a
  // Collision2D hold for the whole loop.
  std::vector<ContactPoint2D> points = std::move(points_);
  points_.clear();
  for (const Event& event : delivering_) deliver(event, points);
  delivering_.clear();
  points.clear();
  if (points_.empty()) points_ = std::move(points);  // keep the capacity for the next step
}

void ContactTracker::deliver(const Event& event, const std::vector<ContactPoint2D>& points) {
  bool exit = event.phase == Phase::Exit;
  Collider2D* a = exit ? event.ended.colliderA.get() : event.colliderA;
  Collider2D* b = exit ? event.ended.colliderB.get() : event.colliderB;
  // If either side is gone, neither hears of the event, since a handler is given the other
  // collider.
  if (!a || !b) return;  // freed since
  const ContactPoint2D* first = event.pointCount ? points.data() + event.firstPoint : nullptr;
  deliverTo(*a, *b, event, first, true);
  deliverTo(*b, *a, event, first, false);
}

void ContactTracker::deliverTo(Collider2D& self, Collider2D& other, const Event& event, const ContactPoint2D* points,
                               bool selfIsA) {
  Collision2D collision;
  if (!event.trigger) {
    collision.collider = &other;
    collision.otherCollider = &self;
    collision.rigidbody = other.attachedRigidbody();
    collision.gameObject = collision.rigidbody ? &collision.rigidbody->gameObject() : &other.gameObject();
    // For a body falling at (0, -3) onto a static floor, the body's handler gets (0, 3) and the
    // floor's gets (0, -3).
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
    // The loop goes by index up to the count taken here, so a handler may add components while it
    // runs.
    std::size_t count = components.size();  // components added by a handler wait for the next event
    for (std::size_t k = 0; k < count; ++k) {
      // Checked again before every component, because the handler just called may have switched
      // off or destroyed the object.
      if (!object->activeInHierarchy() || object->isDestroyed()) break;
      Component& c = *components[k];
      if (c.isDestroyed()) continue;
      // A handler that throws a std::exception is logged, and the remaining components still get
      // their call.
      try {
        switch (event.phase) {
          case Phase::Enter: event.trigger ? c.onTriggerEnter2D(other) : c.onCollisionEnter2D(collision); break;
          case Phase::Stay: event.trigger ? c.onTriggerStay2D(other) : c.onCollisionStay2D(collision); break;
          case Phase::Exit: event.trigger ? c.onTriggerExit2D(other) : c.onCollisionExit2D(collision); break;
        }
      } catch (const std::exception& e) {
        logError(c.className(), " contact handler failed on ", object->name, ": ", e.what());
      }
    }
  }
}

}  // namespace ek
