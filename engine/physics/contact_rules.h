#pragma once
/// Box2D callbacks of the physics layer: which fixtures may touch (the project's 32-bit layer
/// matrix, for the layers the fixtures were last synced with) and the one-way platforms.
/// Everything here runs inside the Box2D step and must not change the world.

#include <box2d/box2d.h>

#include <unordered_map>

namespace ek {

class PhysicsWorld;

class ContactRules final : public b2ContactFilter, public b2ContactListener {
 public:
  explicit ContactRules(const PhysicsWorld& physics) : physics_(physics) {}

  bool ShouldCollide(b2Fixture* a, b2Fixture* b) override;
  void PreSolve(b2Contact* contact, const b2Manifold* oldManifold) override;
  void EndContact(b2Contact* contact) override;

 private:
  /// Decided once when a contact with a one-way platform starts touching, kept while it touches.
  bool passesThrough(b2Contact* contact, bool platformIsA) const;

  const PhysicsWorld& physics_;
  /// Contacts with one-way platforms that touch, and whether each passes through.
  std::unordered_map<b2Contact*, bool> oneWayVerdicts_;
};

}  // namespace ek
