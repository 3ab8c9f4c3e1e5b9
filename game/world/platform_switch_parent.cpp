#include "game/world/platform_switch_parent.h"

#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/physics/collider_2d.h"
#include "engine/physics/collision_2d.h"
#include "engine/physics/rigid_body_2d.h"
#include "game/world/switch_parent_reporter.h"

void PlatformSwitchParent::declareFields(ek::Fields& f) {
  f("takeThisPositionOnParent", takeThisPositionOnParent)("layerMaskTarget", layerMaskTarget)("reporterParent", reporterParent);
}

ek::GameObject& PlatformSwitchParent::rider(ek::Collider2D& collider) {
  // A collider on a child of a body (the hero's feet) carries the whole body.
  ek::RigidBody2D* body = collider.attachedRigidbody();
  return body ? body->gameObject() : collider.gameObject();
}

int PlatformSwitchParent::count(ek::GameObject& object, int delta) {
  std::erase_if(touching_, [](const Touch& t) { return !t.rider; });
  for (Touch& t : touching_)
    if (t.rider.get() == &object) return t.colliders = std::max(0, t.colliders + delta);
  if (delta > 0) touching_.push_back({&object, delta});
  return std::max(0, delta);
}

void PlatformSwitchParent::attach(ek::GameObject& object) {
  if (&object == &gameObject() || transform().isChildOf(object.transform())) return;
  if (takeThisPositionOnParent) {
    ek::Vec3 at = object.transform().position();
    object.transform().setPosition({transform().position().x, at.y, 0});
  }
  object.transform().setParent(&transform());
  if (ek::GameObject* reporter = reporterParent.get())
    if (auto* told = reporter->getComponent<SwitchParentReporter>()) told->OnParent(gameObject());
}

void PlatformSwitchParent::take(ek::Collider2D& other) {
  if (!layerMaskTarget.contains(other.gameObject().layer())) return;
  ek::GameObject& object = rider(other);
  // A second collider of a rider already taken changes nothing.
  if (count(object, +1) == 1) attach(object);
}

void PlatformSwitchParent::takeIfFree(ek::Collider2D& other) {
  if (!layerMaskTarget.contains(other.gameObject().layer())) return;
  ek::GameObject& object = rider(other);
  if (!object.transform().parent() && count(object, 0) > 0) attach(object);
}

void PlatformSwitchParent::release(ek::Collider2D& other) {
  if (!layerMaskTarget.contains(other.gameObject().layer())) return;
  ek::GameObject& object = rider(other);
  if (count(object, -1) > 0) return;  // still touching with another collider
  // Already taken by the next platform or link (its enter can come before this exit).
  if (object.transform().parent() != &transform()) return;
  object.transform().setParent(nullptr);
  // The hero outlives scene loads; as a root again it must be kept across them again.
  if (object.compareTag("Player")) world().keepAcrossLoads(&object);
}

void PlatformSwitchParent::onTriggerEnter2D(ek::Collider2D& other) { take(other); }
void PlatformSwitchParent::onTriggerStay2D(ek::Collider2D& other) { takeIfFree(other); }
void PlatformSwitchParent::onTriggerExit2D(ek::Collider2D& other) { release(other); }
void PlatformSwitchParent::onCollisionEnter2D(const ek::Collision2D& collision) {
  if (collision.collider) take(*collision.collider);
}
void PlatformSwitchParent::onCollisionStay2D(const ek::Collision2D& collision) {
  if (collision.collider) takeIfFree(*collision.collider);
}
void PlatformSwitchParent::onCollisionExit2D(const ek::Collision2D& collision) {
  if (collision.collider) release(*collision.collider);
}
