#pragma once
/// Turns Box2D's touching contacts into enter / stay / exit events per pair of colliders and
/// delivers them after the step. After every step the touching pairs are compared with those
/// of the step before, so a shape that is rebuilt between steps (a reshaped capsule, a
/// mirrored child) keeps its contacts without an exit and a new enter. A collider that leaves
/// the simulation ends its pairs at once; their exits go out after the next step. Events are
/// delivered in a stable order (by the colliders' creation order), to the components of the
/// collider's object and, when the collider rides on an ancestor's body, of the body's object,
/// as long as that object is active and not destroyed. Nothing stays while both bodies
/// sleep: resting pairs send no stay events (they still exit when they part).

#include <cstdint>
#include <utility>
#include <vector>

#include "engine/core/object.h"
#include "engine/physics/collision_2d.h"

class b2World;
class b2Contact;

namespace ek {

class Collider2D;

class ContactTracker {
 public:
  /// After a step: finds the pairs that began, lasted and ended.
  void collect(b2World& world);
  /// Runs the handlers of the collected events. Handlers may change anything.
  void deliver();
  /// The collider left the simulation: its pairs end now, with exits sent after the next
  /// step — or at once when it is being destroyed, since it will be gone by then (only the
  /// other side hears of it).
  void endPairsOf(const Collider2D& collider);

 private:
  enum class Phase { Enter, Stay, Exit };
  struct Touch {
    std::uint64_t a = 0, b = 0;  // contact ids, a < b
    Collider2D* colliderA = nullptr;
    Collider2D* colliderB = nullptr;
    b2Contact* contact = nullptr;
    bool flipped = false;  // Box2D's fixture A belongs to colliderB
    bool trigger = false;
  };
  struct Pair {
    std::uint64_t a = 0, b = 0;
    Handle<Collider2D> colliderA, colliderB;
    bool trigger = false;
  };
  /// Enter and stay events name colliders whose shapes touch right after the step, so plain
  /// pointers serve until delivery (destruction waits for the end of the frame). An exit may
  /// come after its collider was freed: it keeps the pair's handles.
  struct Event {
    Phase phase = Phase::Enter;
    bool trigger = false;
    Collider2D* colliderA = nullptr;
    Collider2D* colliderB = nullptr;
    Pair ended;                                     // exits only
    std::uint32_t firstPoint = 0, pointCount = 0;  // in points_; normals point from A to B
  };

  void sortTouchesByPair();
  void addTouchEvent(Phase phase, const Touch& touch, std::size_t first, std::size_t last);
  void addExitEvent(Pair&& pair);
  void deliver(const Event& event, const std::vector<ContactPoint2D>& points);
  void deliverTo(Collider2D& self, Collider2D& other, const Event& event, const ContactPoint2D* points, bool selfIsA);

  std::vector<Touch> touches_;         // this step's touching contacts, sorted by pair
  std::vector<Touch> sorted_;          // reused while sorting
  std::vector<std::pair<std::uint64_t, std::uint32_t>> order_, scratch_;  // (pair key, index in touches_)
  std::vector<Pair> touching_;         // pairs touching after the last step, sorted
  std::vector<Pair> nextTouching_;     // reused while merging
  std::vector<Event> events_;          // waiting for delivery
  std::vector<Event> delivering_;      // reused while delivering
  std::vector<ContactPoint2D> points_; // contact points of the events
};

}  // namespace ek
