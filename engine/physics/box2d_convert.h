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

}  // namespace ek
