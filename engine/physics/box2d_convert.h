#pragma once
/// Conversions between engine values and Box2D's, and the collider behind a fixture. Only
/// the physics layer's sources include this (game code never sees Box2D).

#include <box2d/box2d.h>

#include "engine/core/math.h"

namespace ek {

class Collider2D;

inline b2Vec2 toB2(Vec2 v) { return {v.x, v.y}; }
inline Vec2 fromB2(const b2Vec2& v) { return {v.x, v.y}; }

/// The collider that owns a fixture (every fixture of the engine has one).
inline Collider2D* colliderOf(const b2Fixture* fixture) {
  return reinterpret_cast<Collider2D*>(const_cast<b2Fixture*>(fixture)->GetUserData().pointer);
}

// Box2D's own 16-bit filter is not used for filtering (the project's 32-bit matrix is); its
// category bits carry what the contact callbacks ask of every pair, so that they need not
// reach into the collider: the collider's layer and whether it may be a one-way platform.
inline constexpr uint16 kLayerBits = 0x1F;
inline constexpr uint16 kOneWayCandidateBit = 0x8000;

inline b2Filter filterFor(int layer, bool oneWayCandidate) {
  b2Filter filter;
  filter.categoryBits = static_cast<uint16>((layer & kLayerBits) | (oneWayCandidate ? kOneWayCandidateBit : 0));
  filter.maskBits = 0xFFFF;
  return filter;
}
/// The layer the fixture was last filtered with (its collider's object's layer).
inline int filteredLayerOf(const b2Fixture* fixture) { return fixture->GetFilterData().categoryBits & kLayerBits; }
/// Whether the fixture's collider is marked usedByEffector.
inline bool mayBeOneWay(const b2Fixture* fixture) {
  return (fixture->GetFilterData().categoryBits & kOneWayCandidateBit) != 0;
}

}  // namespace ek
