#include "engine/physics/contact_rules.h"

#include "engine/core/game_object.h"
#include "engine/physics/box2d_convert.h"
#include "engine/physics/collider_2d.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/platform_effector_2d.h"

namespace ek {

namespace {

// A body moving up into a platform faster than this (units/s) is coming from below.
constexpr float kRisingSpeed = 0.05f;
// How far (units) a collider's lowest point may be below the contact and still count as
// landing. Box2D's continuous collision stops falling bodies at the surface, so a landing
// touches with the collider's lowest point; a contact higher up on it means the collider
// reaches below the surface (it came from below or the side, or was switched on inside).
constexpr float kLandingDepth = 0.05f;
// A body sliding over a row of separate tiles can catch the next tile's upper corner: Box2D
// then picks that tile's side as the contact face and the body stops dead on a flat floor.
// A sideways contact with a static shape whose top the body's lowest point is level with
// (within this many units) or above is such a seam, and is switched off for the step.
constexpr float kSeamTolerance = 4 * b2_linearSlop;

/// The lowest point along `up` of all the pieces of `fixture`'s collider.
float lowestPointOfCollider(const b2Fixture& fixture, b2Vec2 up) {
  const b2Body& body = *fixture.GetBody();
  const Collider2D* collider = colliderOf(&fixture);
  float lowest = b2_maxFloat;
  auto consider = [&](b2Vec2 local, float radius) {
    lowest = std::fmin(lowest, b2Dot(b2Mul(body.GetTransform(), local), up) - radius);
  };
  for (const b2Fixture* f = body.GetFixtureList(); f; f = f->GetNext()) {
    if (colliderOf(f) != collider) continue;
    const b2Shape& shape = *f->GetShape();
    if (shape.GetType() == b2Shape::e_circle) {
      consider(static_cast<const b2CircleShape&>(shape).m_p, shape.m_radius);
    } else if (shape.GetType() == b2Shape::e_polygon) {
      const auto& polygon = static_cast<const b2PolygonShape&>(shape);
      for (int i = 0; i < polygon.m_count; ++i) consider(polygon.m_vertices[i], shape.m_radius);
    } else if (shape.GetType() == b2Shape::e_edge) {
      const auto& edge = static_cast<const b2EdgeShape&>(shape);
      consider(edge.m_vertex1, shape.m_radius);
      consider(edge.m_vertex2, shape.m_radius);
    }
  }
  return lowest;
}

/// A sideways contact at the seam between a body and the static shape it walks onto (see
/// kSeamTolerance). Cheap for the usual contact, which faces up or down.
bool isSeam(const b2Contact& contact) {
  const b2Manifold& manifold = *contact.GetManifold();
  if (manifold.pointCount == 0 || manifold.type == b2Manifold::e_circles) return false;
  const b2Fixture* a = contact.GetFixtureA();
  const b2Fixture* b = contact.GetFixtureB();
  const b2Body* reference = manifold.type == b2Manifold::e_faceA ? a->GetBody() : b->GetBody();
  b2Vec2 normal = b2Mul(reference->GetTransform().q, manifold.localNormal);
  if (std::fabs(normal.x) <= std::fabs(normal.y)) return false;
  bool staticA = a->GetBody()->GetType() == b2_staticBody, staticB = b->GetBody()->GetType() == b2_staticBody;
  if (staticA == staticB) return false;
  const b2Fixture& ground = staticA ? *a : *b;
  const b2Fixture& mover = staticA ? *b : *a;
  float top = ground.GetAABB(staticA ? contact.GetChildIndexA() : contact.GetChildIndexB()).upperBound.y;
  return lowestPointOfCollider(mover, b2Vec2(0, 1)) >= top - kSeamTolerance;
}

const PlatformEffector2D* oneWayEffector(const b2Fixture* fixture) {
  if (!mayBeOneWay(fixture)) return nullptr;  // the usual case, answered from the fixture
  const Collider2D* collider = colliderOf(fixture);
  if (!collider->usedByEffector()) return nullptr;
  const auto* effector = collider->gameObject().getComponent<PlatformEffector2D>();
  return effector && effector->enabled() && effector->useOneWay ? effector : nullptr;
}

}  // namespace

bool ContactRules::ShouldCollide(b2Fixture* a, b2Fixture* b) {
  // Layers as last synced: a layer change is applied to the fixtures before the next step.
  return physics_.layersCollide(filteredLayerOf(a), filteredLayerOf(b));
}

void ContactRules::PreSolve(b2Contact* contact, const b2Manifold*) {
  if (isSeam(*contact)) {  // decided afresh each step; a platform's verdict waits for a true contact
    contact->SetEnabled(false);
    return;
  }
  bool platformIsA = oneWayEffector(contact->GetFixtureA()) != nullptr;
  if (!platformIsA && !oneWayEffector(contact->GetFixtureB())) return;
  auto [verdict, fresh] = oneWayVerdicts_.try_emplace(contact, false);
  if (fresh) verdict->second = passesThrough(contact, platformIsA);
  if (verdict->second) contact->SetEnabled(false);
}

void ContactRules::EndContact(b2Contact* contact) { oneWayVerdicts_.erase(contact); }

bool ContactRules::passesThrough(b2Contact* contact, bool platformIsA) const {
  b2Fixture* platform = platformIsA ? contact->GetFixtureA() : contact->GetFixtureB();
  b2Fixture* other = platformIsA ? contact->GetFixtureB() : contact->GetFixtureA();
  const PlatformEffector2D* effector = oneWayEffector(platform);
  Vec2 up = colliderOf(platform)->transform().up().xy().normalized();

  // Box2D's normal points from fixture A to fixture B; turn it to point from the platform.
  b2WorldManifold manifold;
  contact->GetWorldManifold(&manifold);
  Vec2 normal = fromB2(manifold.normal) * (platformIsA ? 1.0f : -1.0f);
  float arc = clamp(effector->surfaceArc, 0.0f, 360.0f);
  bool withinArc = arc >= 360.0f || Vec2::dot(normal, up) > std::cos(arc * 0.5f * kDegToRad) + 1e-3f;

  // Only a collider that arrives with its lowest point on the surface lands; one that
  // reaches below it (from below, from the side, switched on half-way through) passes.
  float lowestContact = b2_maxFloat;
  for (int i = 0; i < contact->GetManifold()->pointCount; ++i)
    lowestContact = std::fmin(lowestContact, Vec2::dot(fromB2(manifold.points[i]), up));
  bool onTop = lowestPointOfCollider(*other, toB2(up)) >= lowestContact - kLandingDepth;

  Vec2 relative = fromB2(other->GetBody()->GetLinearVelocity() - platform->GetBody()->GetLinearVelocity());
  bool rising = Vec2::dot(relative, up) > kRisingSpeed;
  return !withinArc || !onTop || rising;
}

}  // namespace ek
