// Ray and overlap queries of PhysicsWorld. They walk Box2D's broad-phase tree directly so
// that the layer mask and the trigger flag are checked before any exact shape test, and so
// that a ray starting inside a shape hits it at distance 0.

#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/physics/box2d_convert.h"
#include "engine/physics/collider_2d.h"
#include "engine/physics/physics_world.h"

namespace ek {

namespace {

struct QueryFilter {
  LayerMask mask;
  QueryTriggers triggers;
  bool accepts(const b2Fixture* f) const {
    if (triggers == QueryTriggers::Ignore && f->IsSensor()) return false;
    return mask.contains(colliderOf(f)->gameObject().layer());
  }
};

const b2BroadPhase& broadPhaseOf(const b2World& world) { return world.GetContactManager().m_broadPhase; }

/// Ray cast over the tree. `all` keeps every hit; otherwise the ray is clipped to the nearest.
class RayQuery {
 public:
  struct Hit {
    b2Fixture* fixture;
    float fraction;
    b2Vec2 normal;
  };

  RayQuery(const b2BroadPhase& tree, QueryFilter filter, const b2RayCastInput& ray, bool all)
      : tree_(tree), filter_(filter), ray_(ray), all_(all) {}

  float RayCastCallback(const b2RayCastInput& input, int32 proxyId) {
    const auto* proxy = static_cast<const b2FixtureProxy*>(tree_.GetUserData(proxyId));
    b2Fixture* f = proxy->fixture;
    if (!filter_.accepts(f)) return input.maxFraction;
    b2RayCastOutput out;
    if (f->RayCast(&out, input, proxy->childIndex)) return record({f, out.fraction, out.normal}, input);
    // Box2D's shape tests ignore a ray that starts inside; the game expects it to hit there.
    if (b2TestOverlap(f->GetAABB(proxy->childIndex), b2AABB{ray_.p1, ray_.p1}) && f->TestPoint(ray_.p1))
      return record({f, 0, -(ray_.p2 - ray_.p1)}, input);
    return input.maxFraction;
  }

  /// Every hit (when all were asked for), or the nearest one (without allocating).
  std::vector<Hit> hits;
  std::optional<Hit> nearest;

 private:
  float record(Hit hit, const b2RayCastInput& input) {
    if (all_) {
      hits.push_back(hit);
      return input.maxFraction;
    }
    if (!nearest || hit.fraction < nearest->fraction) nearest = hit;
    return hit.fraction;  // clip: only nearer hits are of interest now
  }

  const b2BroadPhase& tree_;
  QueryFilter filter_;
  b2RayCastInput ray_;
  bool all_;
};

/// Exact overlap of one shape with everything in its box.
class OverlapQuery {
 public:
  OverlapQuery(const b2BroadPhase& tree, QueryFilter filter, const b2Shape& shape, bool all)
      : tree_(tree), filter_(filter), shape_(shape), all_(all) {
    xf_.SetIdentity();
  }

  bool QueryCallback(int32 proxyId) {
    const auto* proxy = static_cast<const b2FixtureProxy*>(tree_.GetUserData(proxyId));
    b2Fixture* f = proxy->fixture;
    if (!filter_.accepts(f)) return true;
    if (!b2TestOverlap(&shape_, 0, f->GetShape(), proxy->childIndex, xf_, f->GetBody()->GetTransform())) return true;
    Collider2D* c = colliderOf(f);
    if (!all_) {
      first = c;
      return false;  // one is enough
    }
    if (std::find(found.begin(), found.end(), c) == found.end()) found.push_back(c);
    return true;
  }

  /// Every collider found (when all were asked for), or the first one.
  std::vector<Collider2D*> found;
  Collider2D* first = nullptr;

 private:
  const b2BroadPhase& tree_;
  QueryFilter filter_;
  const b2Shape& shape_;
  bool all_;
  b2Transform xf_;
};

OverlapQuery overlap(const b2World& world, const b2Shape& shape, QueryFilter filter, bool all) {
  b2Transform identity;
  identity.SetIdentity();
  b2AABB box;
  shape.ComputeAABB(&box, identity, 0);
  OverlapQuery query(broadPhaseOf(world), filter, shape, all);
  broadPhaseOf(world).Query(&query, box);
  return query;
}

b2PolygonShape boxShape(Vec2 center, Vec2 size, float angleDegrees) {
  // A box needs some extent; a zero-sized one tests (almost) a point.
  constexpr float kMinHalf = 1e-4f;
  b2PolygonShape box;
  box.SetAsBox(std::fmax(std::fabs(size.x) * 0.5f, kMinHalf), std::fmax(std::fabs(size.y) * 0.5f, kMinHalf), toB2(center),
               angleDegrees * kDegToRad);
  return box;
}

b2CircleShape circleShape(Vec2 center, float radius) {
  b2CircleShape circle;
  circle.m_p = toB2(center);
  circle.m_radius = std::fmax(radius, 0.0f);
  return circle;
}

RaycastHit2D toHit(const RayQuery::Hit& hit, Vec2 origin, Vec2 direction, float distance) {
  RaycastHit2D out;
  out.collider = colliderOf(hit.fixture);
  out.fraction = hit.fraction;
  out.distance = hit.fraction * distance;
  out.point = origin + direction * out.distance;
  out.normal = fromB2(hit.normal).normalized();
  return out;
}

}  // namespace

std::optional<RaycastHit2D> PhysicsWorld::raycast(Vec2 origin, Vec2 direction, float distance, LayerMask mask,
                                                  QueryTriggers triggers) const {
  direction = direction.normalized();
  distance = clamp(distance, 0.0f, kMaxRayDistance);
  if (direction == Vec2{}) return std::nullopt;
  b2RayCastInput ray{toB2(origin), toB2(origin + direction * distance), 1.0f};
  RayQuery query(broadPhaseOf(*box2d_), {mask, triggers}, ray, false);
  broadPhaseOf(*box2d_).RayCast(&query, ray);
  if (!query.nearest) return std::nullopt;
  return toHit(*query.nearest, origin, direction, distance);
}

std::vector<RaycastHit2D> PhysicsWorld::raycastAll(Vec2 origin, Vec2 direction, float distance, LayerMask mask,
                                                   QueryTriggers triggers) const {
  direction = direction.normalized();
  distance = clamp(distance, 0.0f, kMaxRayDistance);
  if (direction == Vec2{}) return {};
  b2RayCastInput ray{toB2(origin), toB2(origin + direction * distance), 1.0f};
  RayQuery query(broadPhaseOf(*box2d_), {mask, triggers}, ray, true);
  broadPhaseOf(*box2d_).RayCast(&query, ray);
  // Nearest first, each collider once (a capsule or a chain has several pieces).
  std::stable_sort(query.hits.begin(), query.hits.end(),
                   [](const RayQuery::Hit& a, const RayQuery::Hit& b) { return a.fraction < b.fraction; });
  std::vector<RaycastHit2D> hits;
  std::vector<const Collider2D*> seen;
  for (const RayQuery::Hit& hit : query.hits) {
    const Collider2D* c = colliderOf(hit.fixture);
    if (std::find(seen.begin(), seen.end(), c) != seen.end()) continue;
    seen.push_back(c);
    hits.push_back(toHit(hit, origin, direction, distance));
  }
  return hits;
}

Collider2D* PhysicsWorld::overlapCircle(Vec2 center, float radius, LayerMask mask, QueryTriggers triggers) const {
  return overlap(*box2d_, circleShape(center, radius), {mask, triggers}, false).first;
}

std::vector<Collider2D*> PhysicsWorld::overlapCircleAll(Vec2 center, float radius, LayerMask mask,
                                                        QueryTriggers triggers) const {
  return overlap(*box2d_, circleShape(center, radius), {mask, triggers}, true).found;
}

Collider2D* PhysicsWorld::overlapBox(Vec2 center, Vec2 size, float angleDegrees, LayerMask mask,
                                     QueryTriggers triggers) const {
  return overlap(*box2d_, boxShape(center, size, angleDegrees), {mask, triggers}, false).first;
}

std::vector<Collider2D*> PhysicsWorld::overlapBoxAll(Vec2 center, Vec2 size, float angleDegrees, LayerMask mask,
                                                     QueryTriggers triggers) const {
  return overlap(*box2d_, boxShape(center, size, angleDegrees), {mask, triggers}, true).found;
}

Collider2D* PhysicsWorld::overlapPoint(Vec2 point, LayerMask mask, QueryTriggers triggers) const {
  struct PointQuery {
    const b2BroadPhase& tree;
    QueryFilter filter;
    b2Vec2 point;
    Collider2D* found = nullptr;
    bool QueryCallback(int32 proxyId) {
      const auto* proxy = static_cast<const b2FixtureProxy*>(tree.GetUserData(proxyId));
      if (!filter.accepts(proxy->fixture) || !proxy->fixture->TestPoint(point)) return true;
      found = colliderOf(proxy->fixture);
      return false;
    }
  } query{broadPhaseOf(*box2d_), {mask, triggers}, toB2(point)};
  broadPhaseOf(*box2d_).Query(&query, b2AABB{toB2(point), toB2(point)});
  return query.found;
}

}  // namespace ek
