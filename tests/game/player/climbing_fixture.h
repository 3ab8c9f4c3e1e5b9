#pragma once
// Pieces of climbing terrain for hero scenarios: walls with ledge corners, ladders, ropes and
// moving chains, built inline like the real floors build them.

#include <string>

#include "hero_fixture.h"

namespace climbtest {

using nlohmann::json;

/// A solid wall the hero slides down and jumps off; its top can be stood on.
inline json wall(const std::string& name, ek::Vec2 center, ek::Vec2 size) {
  json w = herotest::box(name, "Wall", center, size);
  return w;
}

/// A grabbable corner: a small trigger on the ledge layer at a wall's top corner.
inline json ledge(const std::string& name, ek::Vec2 corner) {
  return {{"name", name},
          {"layer", "Ledge"},
          {"position", {corner.x, corner.y - 0.15f}},
          {"components",
           {{{"type", "RigidBody2D"}, {"bodyType", "Static"}},
            {{"type", "BoxCollider2D"}, {"size", {0.3, 0.3}}, {"isTrigger", true}}}}};
}

/// A ladder: a narrow trigger on the ladder layer centred on x, from `bottom` to `top`.
inline json ladder(const std::string& name, float x, float bottom, float top) {
  return {{"name", name},
          {"layer", "Ladder"},
          {"position", {x, (bottom + top) / 2}},
          {"components",
           {{{"type", "RigidBody2D"}, {"bodyType", "Static"}},
            {{"type", "BoxCollider2D"}, {"size", {0.6, top - bottom}}, {"isTrigger", true}}}}};
}

/// A rope of `links` links hanging from `anchor`, 0.5 apart; each link carries the hero it
/// is grabbed by and tells the rope.
inline json rope(const std::string& name, ek::Vec2 anchor, int links, json ropeFields = json::object()) {
  json children = json::array();
  json linkPaths = json::array();
  children.push_back({{"name", "Anchor"}, {"position", {0, 0}}});
  for (int i = 0; i < links; ++i) {
    std::string link = "Link" + std::to_string(i);
    linkPaths.push_back(link);
    children.push_back({{"name", link},
                        {"layer", "Rope"},
                        {"position", {0, -0.5f * static_cast<float>(i)}},
                        {"components",
                         {{{"type", "RigidBody2D"}, {"bodyType", "Kinematic"}},
                          {{"type", "BoxCollider2D"}, {"size", {0.6, 0.5}}, {"isTrigger", true}},
                          {{"type", "PlatformSwitchParent"}, {"layerMaskTarget", {"Player"}}, {"reporterParent", "/" + name}}}}});
  }
  children.push_back({{"name", "End"}, {"position", {0, -0.5f * static_cast<float>(links)}}});
  json emulation = {{"type", "RopeEmulation"}, {"ropeTransforms", linkPaths}, {"startPoint", "Anchor"},
                    {"endPoint", "End"}, {"segmentLength", links + 1}, {"ropeSegLen", 0.5},
                    {"pendullumAmplitudeMax", 0.5}, {"pendullumAmplitude", 0.5}, {"pendullumSpeedMax", 1.5}};
  for (const auto& [key, value] : ropeFields.items()) emulation[key] = value;
  return {{"name", name}, {"position", {anchor.x, anchor.y}}, {"components", {emulation}}, {"children", children}};
}

/// A chain running `type` ("Up" or "Down") at `speed`, centred on x from `bottom` to `top`.
inline json chain(const std::string& name, const std::string& type, float speed, float x, float bottom, float top) {
  float height = top - bottom;
  return {{"name", name},
          {"layer", "Trigger"},
          {"position", {x, (bottom + top) / 2}},
          {"components",
           {{{"type", "RigidBody2D"}, {"bodyType", "Static"}},
            {{"type", "BoxCollider2D"}, {"size", {1.2, height}}, {"isTrigger", true}},
            {{"type", "MovableChainController"}, {"movableChainType", type}, {"chainSpeed", speed},
             {"chainCollider", "Links:BoxCollider2D"}}}},
          {"children",
           {{{"name", "Links"},
             {"layer", "Rope"},
             {"components", {{{"type", "BoxCollider2D"}, {"size", {0.3, height}}, {"isTrigger", true}}}}}}}};
}

class ClimbingFixture : public herotest::HeroFixture {
 protected:
  /// Holds the stick towards `side` and wall-jumps up the wall in front: jump held 0.35 s,
  /// released 0.1 s, again, until `done` or `seconds` pass.
  bool wallClimb(float side, const std::function<bool()>& done, double seconds = 20) {
    stick(side, 0);
    double until = world->clock().time() + seconds;
    while (world->clock().time() < until) {
      press("Jump");
      for (int i = 0; i < 21; ++i) {
        step();
        if (done()) return true;
      }
      release("Jump");
      for (int i = 0; i < 6; ++i) {
        step();
        if (done()) return true;
      }
    }
    return false;
  }
};

}  // namespace climbtest
