/*
 * Simulates the patrol level with plain Box2D calls and fills the same kind of Result as the
 * engine run. In a frame the enemies sense and steer, then the hero steers, then the world steps,
 * and last the touch flags are read for the next frame. During the step ContactRules switches off
 * seam contacts and one-way contacts that should pass; contactsOf skips disabled contacts, so
 * those decisions also shape what counts as standing or walled.
 */
#include "bench/patrol/raw_patrol.h"

#include <box2d/box2d.h>

#include <chrono>
#include <cmath>
#include <unordered_map>

namespace patrol {

namespace {

constexpr uint16 kWorldBits = 1, kEnemyBits = 2, kHeroBits = 4;
constexpr float kDegToRad = 3.14159265358979323846f / 180.0f;
// The engine's one-way rule, with its constants: a contact passes through a platform unless
// it arrives from above with the body's lowest point on the surface and not rising.
constexpr float kRisingSpeed = 0.05f;
constexpr float kLandingDepth = 0.05f;
constexpr float kSurfaceArc = 180;
// And its rule for seams between tiles: a sideways contact with a static shape whose top the
// body's lowest point is level with or above is switched off for the step.
constexpr float kSeamTolerance = 4 * b2_linearSlop;

using Clock = std::chrono::steady_clock;

// The user data holds a flag rather than an address: runRaw stores 1 for one-way tiles and 0 for
// other tiles, and actors keep the default 0.
bool isOneWay(b2Fixture* f) { return f->GetUserData().pointer != 0; }

// The cast is unchecked, so the fixture must hold a polygon; the fixtures made here come from
// boxShape. Subtracting m_radius takes in the thin skin Box2D keeps around polygons, which the
// tile's bounding box in isSeam includes too.
float lowestPoint(const b2Fixture& fixture) {
  const b2Transform& xf = fixture.GetBody()->GetTransform();
  const auto& polygon = static_cast<const b2PolygonShape&>(*fixture.GetShape());
  float lowest = b2_maxFloat;
  for (int i = 0; i < polygon.m_count; ++i)
    lowest = std::fmin(lowest, b2Dot(b2Mul(xf, polygon.m_vertices[i]), b2Vec2(0, 1)) - polygon.m_radius);
  return lowest;
}

// Spots a sideways push from a tile the body is already on top of, which would otherwise stop it
// at a joint in the floor. With Box2D's default slop of 0.005 the tolerance is 0.02: soles at
// -0.01 beside a tile with top 0 count as a seam, while soles at 0 beside an obstacle tile with
// top 1 do not.
bool isSeam(b2Contact& contact) {
  const b2Manifold& manifold = *contact.GetManifold();
  if (manifold.pointCount == 0 || manifold.type == b2Manifold::e_circles) return false;
  b2Fixture* a = contact.GetFixtureA();
  b2Fixture* b = contact.GetFixtureB();
  // localNormal is stored in the frame of the body that owns the reference face, so that body's
  // rotation must bring it to world axes.
  const b2Body* reference = manifold.type == b2Manifold::e_faceA ? a->GetBody() : b->GetBody();
  b2Vec2 normal = b2Mul(reference->GetTransform().q, manifold.localNormal);
  if (std::fabs(normal.x) <= std::fabs(normal.y)) return false;
  bool staticA = a->GetBody()->GetType() == b2_staticBody, staticB = b->GetBody()->GetType() == b2_staticBody;
  if (staticA == staticB) return false;
  float top = (staticA ? a : b)->GetAABB(staticA ? contact.GetChildIndexA() : contact.GetChildIndexB()).upperBound.y;
  return lowestPoint(staticA ? *b : *a) >= top - kSeamTolerance;
}

class ContactRules final : public b2ContactListener {
 public:
  // Box2D re-enables a contact on each update, so one that should stay off has to be disabled here
  // again in each step.
  void PreSolve(b2Contact* contact, const b2Manifold*) override {
    if (isSeam(*contact)) {
      contact->SetEnabled(false);
      return;
    }
    bool platformIsA = isOneWay(contact->GetFixtureA());
    if (!platformIsA && !isOneWay(contact->GetFixtureB())) return;
    auto [verdict, fresh] = verdicts_.try_emplace(contact, false);
    // Decided at first sight and kept until the contact ends. Judging anew in each step could
    // change the answer while a body is still crossing a platform, as its speed and depth change.
    if (fresh) verdict->second = passesThrough(contact, platformIsA);
    if (verdict->second) contact->SetEnabled(false);
  }
  // Box2D may reuse a contact's memory, so a verdict left behind could be applied to an unrelated
  // contact at the same address.
  void EndContact(b2Contact* contact) override { verdicts_.erase(contact); }

 private:
  static bool passesThrough(b2Contact* contact, bool platformIsA) {
    b2Fixture* platform = platformIsA ? contact->GetFixtureA() : contact->GetFixtureB();
    b2Fixture* other = platformIsA ? contact->GetFixtureB() : contact->GetFixtureA();
    b2WorldManifold manifold;
    contact->GetWorldManifold(&manifold);
    // Box2D's normal points from A to B; the sign makes it point from the platform to the body, so
    // landing on top gives a positive y.
    b2Vec2 normal = (platformIsA ? 1.0f : -1.0f) * manifold.normal;
    // Half of 180 degrees is 90, whose cosine is about 0, so the normal's y must exceed roughly
    // 0.001: with a sideways or downward normal the body passes through.
    bool withinArc = normal.y > std::cos(kSurfaceArc * 0.5f * kDegToRad) + 1e-3f;
    float lowestContact = b2_maxFloat;
    for (int i = 0; i < contact->GetManifold()->pointCount; ++i)
      lowestContact = std::fmin(lowestContact, manifold.points[i].y);
    bool onTop = lowestPoint(*other) >= lowestContact - kLandingDepth;
    b2Vec2 relative = other->GetBody()->GetLinearVelocity() - platform->GetBody()->GetLinearVelocity();
    bool rising = relative.y > kRisingSpeed;
    return !withinArc || !onTop || rising;
  }

  std::unordered_map<b2Contact*, bool> verdicts_;
};

struct Contacts {
  bool standing = false, walled = false;
};

/// What the body touches after the step: normals turned to point at the body.
Contacts contactsOf(const b2Body& body) {
  Contacts out;
  for (const b2ContactEdge* e = body.GetContactList(); e; e = e->next) {
    const b2Contact& c = *e->contact;
    // Box2D also lists contacts whose bounding boxes merely overlap, and PreSolve may have
    // disabled others; neither kind supports the body.
    if (!c.IsTouching() || !c.IsEnabled()) continue;
    b2WorldManifold manifold;
    c.GetWorldManifold(&manifold);
    b2Vec2 normal = c.GetFixtureA()->GetBody() == &body ? -manifold.normal : manifold.normal;
    out.standing |= normal.y > kStandingNormal;
    out.walled |= std::fabs(normal.x) > kWallNormal;
  }
  return out;
}

struct NearestHit final : b2RayCastCallback {
  bool hit = false;
  // Returning -1 makes Box2D skip the fixture, and returning fraction shortens the ray to this
  // hit, so the search goes on only for nearer tiles.
  float ReportFixture(b2Fixture* f, const b2Vec2&, const b2Vec2&, float fraction) override {
    if ((f->GetFilterData().categoryBits & kWorldBits) == 0) return -1;
    hit = true;
    return fraction;
  }
};

struct AnyOverlap final : b2QueryCallback {
  b2CircleShape circle;
  b2Transform identity;
  bool found = false;
  bool ReportFixture(b2Fixture* f) override {
    if ((f->GetFilterData().categoryBits & kHeroBits) == 0) return true;
    // The query reports fixtures by bounding box, so the exact circle test is needed to drop those
    // in the corners. Returning true continues the search, false ends it.
    if (!b2TestOverlap(&circle, 0, f->GetShape(), 0, identity, f->GetBody()->GetTransform())) return true;
    found = true;
    return false;
  }
};

b2PolygonShape boxShape(float halfWidth, float halfHeight) {
  // Corners in the engine's order, so the hull (and its centroid) come out the same.
  b2Vec2 corners[4] = {{-halfWidth, -halfHeight}, {halfWidth, -halfHeight}, {halfWidth, halfHeight}, {-halfWidth, halfHeight}};
  b2PolygonShape box;
  box.Set(corners, 4);
  return box;
}

b2Body* addActor(b2World& world, const Spawn& spawn, uint16 bits) {
  b2BodyDef def;
  def.type = b2_dynamicBody;
  def.position = {spawn.x, spawn.y};
  def.fixedRotation = true;
  def.angularDamping = 0.05f;
  b2Body* body = world.CreateBody(&def);
  b2PolygonShape box = boxShape(kHalfWidth, kHalfHeight);
  b2FixtureDef fixture;
  fixture.shape = &box;
  fixture.density = 1;
  fixture.friction = 0;  // actors slide along the world
  fixture.filter.categoryBits = bits;
  // Limits what the body collides with, not what the queries find: those check categoryBits in
  // their callbacks.
  fixture.filter.maskBits = kWorldBits;
  body->CreateFixture(&fixture);
  // A mass of 1 whatever the size, keeping the shape's centre of mass.
  body->ResetMassData();
  b2MassData mass;
  body->GetMassData(&mass);
  // Density 1 gives a box of 0.8 by 1.6 a mass of 1.28; inertia grows with mass, so it is divided
  // by 1.28 before the mass becomes 1.
  if (mass.mass > 0) mass.I *= 1.0f / mass.mass;
  mass.mass = 1;
  body->SetMassData(&mass);
  return body;
}

struct Enemy {
  b2Body* body;
  int facing;
  float lastX;
  bool standing = false;
};

}  // namespace

Result runRaw(const Config& config) {
  Result result;
  result.raw = true;
  result.config = config;
  auto buildStart = Clock::now();

  Layout layout = buildLayout(config);
  b2World world(b2Vec2(0, -kGravity));
  ContactRules rules;
  world.SetContactListener(&rules);
  for (const Tile& tile : layout.tiles) {
    b2BodyDef def;
    def.position = {static_cast<float>(tile.x) + 0.5f, static_cast<float>(tile.y) + 0.5f};
    b2Body* body = world.CreateBody(&def);
    b2PolygonShape box = boxShape(0.5f, 0.5f);
    b2FixtureDef fixture;
    fixture.shape = &box;
    fixture.density = 1;
    fixture.friction = 0.4f;
    fixture.filter.categoryBits = kWorldBits;
    fixture.filter.maskBits = kEnemyBits | kHeroBits;
    fixture.userData.pointer = tile.oneWay ? 1 : 0;
    body->CreateFixture(&fixture);
  }
  std::vector<Enemy> enemies;
  for (const Spawn& spawn : layout.enemies) enemies.push_back({addActor(world, spawn, kEnemyBits), spawn.facing, spawn.x});
  b2Body* hero = addActor(world, layout.hero, kHeroBits);
  int heroFacing = layout.hero.facing;
  std::vector<EnemyTally> tallies(enemies.size());
  const float turnRight = static_cast<float>(config.width - 2), turnLeft = 2;
  result.buildMs = std::chrono::duration<double, std::milli>(Clock::now() - buildStart).count();

  auto start = Clock::now();
  Contacts heroTouch;
  for (int frame = 0; frame < config.frames; ++frame) {
    // Steering, from what the last step left: enemies first, then the hero, as the engine
    // runs its objects in creation order.
    for (std::size_t i = 0; i < enemies.size(); ++i) {
      Enemy& e = enemies[i];
      EnemyTally& tally = tallies[i];
      b2Vec2 centre = e.body->GetPosition();
      float soles = centre.y - kHalfHeight;
      float facing = static_cast<float>(e.facing);

      NearestHit wall;
      b2Vec2 wallFrom(centre.x, soles + kWallRayHeight);
      world.RayCast(&wall, wallFrom, wallFrom + b2Vec2(facing * kWallRayLength, 0));
      NearestHit ledge;
      b2Vec2 ledgeFrom(centre.x + facing * kLedgeRayAhead, soles + kLedgeRayTop);
      world.RayCast(&ledge, ledgeFrom, ledgeFrom - b2Vec2(0, kLedgeRayTop - kLedgeRayBottom));
      AnyOverlap sight;
      sight.circle.m_p = centre;
      sight.circle.m_radius = kSightRadius;
      sight.identity.SetIdentity();
      b2AABB box;
      sight.circle.ComputeAABB(&box, sight.identity, 0);
      world.QueryAABB(&sight, box);
      tally.seenFrames += sight.found;

      // standing comes from the contacts after the previous step; it starts false, so no enemy
      // turns in the first frame.
      if (e.standing && (wall.hit || !ledge.hit)) {
        e.facing = -e.facing;
        ++tally.turns;
      }
      e.body->SetLinearVelocity({kEnemySpeed * static_cast<float>(e.facing), e.body->GetLinearVelocity().y});
    }

    float x = hero->GetPosition().x;
    if ((heroFacing > 0 && x >= turnRight) || (heroFacing < 0 && x <= turnLeft)) heroFacing = -heroFacing;
    b2Vec2 v(kHeroSpeed * static_cast<float>(heroFacing), hero->GetLinearVelocity().y);
    if (heroTouch.standing && heroTouch.walled) v.y = kHeroJumpSpeed;
    hero->SetLinearVelocity(v);

    world.Step(kStep, 8, 3);
    for (std::size_t i = 0; i < enemies.size(); ++i) {
      Enemy& e = enemies[i];
      float x = e.body->GetPosition().x;
      tallies[i].travelled += std::fabs(x - e.lastX);
      e.lastX = x;
      e.standing = contactsOf(*e.body).standing;
    }
    heroTouch = contactsOf(*hero);
  }
  result.usPerFrame = std::chrono::duration<double, std::micro>(Clock::now() - start).count() / config.frames;

  std::vector<float> soles;
  std::vector<bool> onPlatform;
  for (const Enemy& e : enemies) {
    float y = e.body->GetPosition().y - kHalfHeight;
    soles.push_back(y);
    onPlatform.push_back(contactsOf(*e.body).standing && y > static_cast<float>(kPlatformBottom) + 0.5f);
  }
  summarise(result, tallies, soles, onPlatform);
  result.rssKb = peakRssKb();
  return result;
}

}  // namespace patrol
