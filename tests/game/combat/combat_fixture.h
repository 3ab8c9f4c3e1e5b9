#pragma once
// A headless world with a receiver of damage that counts what it was dealt, and builders for
// the small scenes the combat tests share.

#include <nlohmann/json.hpp>
#include <string>

#include "game/combat/i_damage_reporter.h"
#include "support/world_fixture.h"

namespace combattest {

using nlohmann::json;

/// Counts the points it takes and the deaths it is dealt.
class CountingReceiver : public ek::Component, public CombatSystem2D::IDamageReporter {
  EK_COMPONENT(CountingReceiver)

 public:
  int points = 0;
  int hits = 0;
  int deaths = 0;
  void TakeDamage(int damagePoints) override {
    points += damagePoints;
    ++hits;
  }
  void Die() override { ++deaths; }
};

/// A weightless body at `at` with a 1×1 box (trigger or solid), tagged `tag`, that can take
/// damage unless `receives` is false.
inline json receiver(const std::string& name, const std::string& tag, ek::Vec2 at, bool receives = true) {
  json components = {{{"type", "RigidBody2D"}, {"bodyType", "Dynamic"}, {"gravityScale", 0}},
                     {{"type", "BoxCollider2D"}, {"size", {1, 1}}}};
  if (receives) components.push_back({{"type", "CountingReceiver"}});
  return {{"name", name}, {"tag", tag}, {"layer", "Enemy"}, {"position", {at.x, at.y}}, {"components", components}};
}

/// A static trigger box at `at` carrying `component` (a JSON component entry).
inline json zone(const std::string& name, ek::Vec2 at, ek::Vec2 size, json component) {
  return {{"name", name},
          {"layer", "Hazard"},
          {"position", {at.x, at.y}},
          {"components", {{{"type", "BoxCollider2D"}, {"size", {size.x, size.y}}, {"isTrigger", true}}, component}}};
}

class CombatFixture : public ektest::WorldFixture {
 protected:
  CombatFixture() { world->registry().add<CountingReceiver>(); }

  void load(json objects) { loadScene("CombatTest", {{"objects", std::move(objects)}}); }
  CountingReceiver& counter(const std::string& name) {
    ek::GameObject* o = world->find(name);
    EXPECT_NE(o, nullptr) << name;
    return *o->getComponent<CountingReceiver>();
  }
  template <class T>
  T& component(const std::string& name) {
    ek::GameObject* o = world->find(name);
    EXPECT_NE(o, nullptr) << name;
    return *o->getComponent<T>();
  }
};

}  // namespace combattest
