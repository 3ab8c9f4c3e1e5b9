#pragma once
// A small floor with the real hero, the game in its in-game state, and enemies built inline
// from plain JSON. Probe states (test-only) record what the state machine does with them.

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "game/ai/core/enemy_behaviour.h"
#include "game/ai/core/enemy_controllers.h"
#include "game/ai/core/enemy_state.h"
#include "game/player/player_controller.h"
#include "game/player/hero_fixture.h"

namespace enemytest {

using nlohmann::json;

/// A state that does nothing but can be told to refuse to start.
class ProbeState : public EnemyState {
 public:
  bool refuse = false;
  int exits = 0;
  void OnEnterState() override {}
  void OnExitState() override { ++exits; }
  bool StateCanBeExecuted() override { return !refuse && EnemyState::StateCanBeExecuted(); }
  void declareFields(ek::Fields& f) override {
    EnemyState::declareFields(f);
    f("refuse", refuse);
  }
};
EK_ENEMY_STATE(ProbeA, ProbeState)
EK_ENEMY_STATE(ProbeB, ProbeState)
EK_ENEMY_STATE(ProbeC, ProbeState)

/// A component of `type` with extra fields.
inline json component(const std::string& type, json fields = json::object()) {
  fields["type"] = type;
  return fields;
}

/// An enemy object at `at` carrying `components` (a controller first, then its states).
inline json enemy(const std::string& name, ek::Vec2 at, json components, json children = json::array()) {
  return {{"name", name}, {"position", {at.x, at.y}}, {"components", std::move(components)}, {"children", std::move(children)}};
}

/// A ray sensor child pointing `angle` degrees from +x, `length` long, finding `layers`.
inline json raySensor(const std::string& name, ek::Vec2 offset, float angle, float length, json layers) {
  return {{"name", name},
          {"components",
           {{{"type", "LayerChecker"},
             {"layerCheckerType", "Ray"},
             {"targetLayerMask", std::move(layers)},
             {"angle", angle},
             {"distance", length},
             {"offset", {offset.x, offset.y}}}}}};
}

class EnemyFixture : public herotest::HeroFixture {
 protected:
  EnemyFixture() {
    world->registry().add<ProbeA>();
    world->registry().add<ProbeB>();
    world->registry().add<ProbeC>();
  }

  /// Loads `terrain` plus `enemies` with the hero at `heroAt`.
  void loadEnemies(json enemies, ek::Vec2 heroAt = {-20, 1}, json terrain = json::array({herotest::flatGround()})) {
    for (auto& e : enemies) terrain.push_back(e);
    loadFloor(std::move(terrain), heroAt);
  }

  EnemyBehaviour* behaviourOf(const std::string& name) {
    ek::GameObject* object = world->find(name);
    return object ? object->getComponent<EnemyBehaviour>() : nullptr;
  }

  /// The class name of the current state, or "" without one.
  static std::string current(const EnemyBehaviour& enemy) {
    return enemy.currentState ? enemy.currentState->className() : "";
  }

  /// Steps `seconds` and returns the states entered on the way, in order (repeats included
  /// when a state is entered again after another).
  std::vector<std::string> statesOver(EnemyBehaviour& enemy, double seconds) {
    std::vector<std::string> seen;
    int lastEntries = -1;
    EnemyState* last = nullptr;
    double until = world->clock().time() + seconds;
    while (world->clock().time() < until) {
      step();
      EnemyState* now = enemy.currentState;
      if (now && (now != last || now->executionTimes != lastEntries)) seen.push_back(now->className());
      last = now;
      lastEntries = now ? now->executionTimes : -1;
    }
    return seen;
  }
};

}  // namespace enemytest

namespace enemytest {

/// A walking enemy: a dynamic body with a box on the Enemy layer, a fall sensor looking down
/// just ahead of it and a block sensor looking forwards, plus `extra` components.
inline json walker(const std::string& name, ek::Vec2 at, json components, json children = json::array()) {
  json parts = json::array({component("RigidBody2D", {{"bodyType", "Dynamic"}, {"freezeRotation", true}}),
                            component("BoxCollider2D", {{"size", {0.8, 1.0}}})});
  for (auto& c : components) parts.push_back(c);
  children.push_back(raySensor("Fall", {0.6f, 0}, -90, 0.8f, {"Ground", "Platform"}));
  children.push_back(raySensor("Block", {0.45f, 0}, 0, 0.3f, {"Wall"}));
  children.push_back(raySensor("Feet", {0, -0.45f}, -90, 0.15f, {"Ground", "Platform"}));
  json object = enemy(name, at, parts, children);
  object["layer"] = "Enemy";
  return object;
}

}  // namespace enemytest
