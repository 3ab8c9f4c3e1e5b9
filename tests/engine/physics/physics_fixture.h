#pragma once
// Physics scenarios: a headless world with inline scenes, a contact recorder, and helpers to
// find objects and their physics components by name.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/physics/box_collider_2d.h"
#include "engine/physics/capsule_collider_2d.h"
#include "engine/physics/circle_collider_2d.h"
#include "engine/physics/collision_2d.h"
#include "engine/physics/physics_2d.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/rigid_body_2d.h"
#include "support/world_fixture.h"

namespace ektest {

/// Records every contact event its object receives as "phase:otherObjectName".
class ContactLog : public ek::Component {
  EK_COMPONENT(ContactLog)

 public:
  /// A collision as it was handed over, with its points copied (they live only during the call).
  struct Record {
    ek::Collision2D collision;
    std::vector<ek::ContactPoint2D> contacts;
  };
  std::vector<std::string> events;
  std::vector<Record> collisions;

  void onTriggerEnter2D(ek::Collider2D& other) override { events.push_back("triggerEnter:" + other.gameObject().name); }
  void onTriggerExit2D(ek::Collider2D& other) override { events.push_back("triggerExit:" + other.gameObject().name); }
  void onCollisionEnter2D(const ek::Collision2D& c) override {
    events.push_back("collisionEnter:" + c.collider->gameObject().name);
    collisions.push_back({c, c.contacts()});
  }
  void onCollisionExit2D(const ek::Collision2D& c) override { events.push_back("collisionExit:" + c.collider->gameObject().name); }
  /// Events other than the stays, which come every step.
  std::size_t count(const std::string& event) const {
    return static_cast<std::size_t>(std::count(events.begin(), events.end(), event));
  }
};

class PhysicsFixture : public WorldFixture {
 protected:
  PhysicsFixture() { world->registry().add<ContactLog>(); }

  void loadObjects(const nlohmann::json& objects) { loadScene("Physics", {{"objects", objects}}); }

  ek::GameObject& object(const std::string& name) {
    ek::GameObject* o = world->find(name);
    if (!o) throw std::runtime_error("no object " + name);
    return *o;
  }
  ek::RigidBody2D& body(const std::string& name) { return *object(name).getComponent<ek::RigidBody2D>(); }
  ek::Collider2D& collider(const std::string& name) { return *object(name).getComponent<ek::Collider2D>(); }
  ContactLog& log(const std::string& name) { return *object(name).getComponent<ContactLog>(); }
  ek::Vec2 position(const std::string& name) { return object(name).transform().position().xy(); }
  ek::LayerMask layer(const std::string& name) { return ek::LayerMask::of(world->project().layer(name)); }

  /// A static ground slab whose top is at y = 0.
  static nlohmann::json ground(float width = 40) {
    return {{"name", "Ground"},
            {"layer", "Ground"},
            {"tag", "Ground"},
            {"position", {0, -0.5}},
            {"components", {{{"type", "BoxCollider2D"}, {"size", {width, 1}}}}}};
  }
};

}  // namespace ektest
