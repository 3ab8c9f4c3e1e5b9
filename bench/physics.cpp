// The physics layer against raw Box2D, side by side in one program: 1,000 dynamic bodies
// resting on terrain, and per step 10,000 ray casts and 2,000 overlap queries (circles and
// boxes) against layer masks. Both worlds hold the same shapes and answer the same queries;
// the engine's run reports its cost per step relative to raw Box2D's as "vs_raw". The
// "/0" runs step without the queries, so the cost of syncing objects and delivering
// contacts shows on its own.

#include <benchmark/benchmark.h>
#include <box2d/box2d.h>

#include <chrono>
#include <random>
#include <vector>

#include "engine/core/world.h"
#include "engine/engine_systems.h"
#include "engine/physics/box_collider_2d.h"
#include "engine/physics/circle_collider_2d.h"
#include "engine/physics/edge_collider_2d.h"
#include "engine/physics/physics_2d.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/rigid_body_2d.h"

namespace {

constexpr int kBodies = 1000;
constexpr int kColumns = 50;
constexpr int kRays = 10000;
constexpr int kOverlaps = 2000;
// 150 steps of 0.02 s give the falling bodies 3 simulated seconds to come down before timing
// starts.
constexpr int kSettleSteps = 150;
constexpr float kStep = 0.02f;
constexpr float kGravity = -9.81f;
// Layer numbers, not masks: the raw world shifts them into category bits, so layer 10 becomes 1 <<
// 10 = 1024. They must stay below 16, as Box2D's category bits are 16 wide.
constexpr int kGroundLayer = 10, kEnemyLayer = 9;
constexpr float kTerrainHalfWidth = 60;

// ---- the scene, described once ----

struct BodySpec {
  b2Vec2 position;
  bool circle;  // else a unit box
  int layer;
};

struct RaySpec {
  b2Vec2 origin, direction;
  float distance;
  bool groundOnly;
};

struct OverlapSpec {
  b2Vec2 center;
  bool circle;
  float angle;  // degrees, boxes only
  bool groundOnly;
};

struct Scene {
  std::vector<BodySpec> bodies;
  std::vector<RaySpec> rays;
  std::vector<OverlapSpec> overlaps;
  // Terrain: a flat slab plus a ridge of edges.
  b2Vec2 slabCenter{0, -1};
  b2Vec2 slabHalf{kTerrainHalfWidth, 1};
  std::vector<b2Vec2> ridge{{-kTerrainHalfWidth, 4}, {-40, 0.5f}, {-20, 0.2f}, {20, 0.2f}, {40, 0.5f}, {kTerrainHalfWidth, 4}};
};

// Built on the first call and kept for the program's life; both worlds read the same copy, so
// their bodies and queries match one for one.
const Scene& scene() {
  static const Scene s = [] {
    Scene out;
    for (int i = 0; i < kBodies; ++i) {
      // Rows of 50, filled left to right: i = 53 is column 3 of row 1, at x = -33 and y = 3.2. The
      // spacing of 1.5 by 1.2 keeps the unit-wide shapes apart at the start.
      float x = -37.5f + 1.5f * static_cast<float>(i % kColumns);
      float y = 2.0f + 1.2f * static_cast<float>(i / kColumns);
      out.bodies.push_back({{x, y}, i % 2 == 1, i % 3 == 0 ? kEnemyLayer : 0});
    }
    // The fixed seed repeats the same queries in each run. Brace lists evaluate left to right,
    // which settles which draw becomes x and which y; plain function arguments would not.
    std::mt19937 rng(7);
    std::uniform_real_distribution<float> across(-45, 45), height(0, 20), unit(-1, 1);
    for (int i = 0; i < kRays; ++i) {
      bool down = i % 2 == 0;  // half like ground sensors, half in any direction
      b2Vec2 d = down ? b2Vec2{0, -1} : b2Vec2{unit(rng), unit(rng)};
      // A random pair near zero has no dependable direction to normalise, so it is replaced by a
      // level ray.
      if (d.Length() < 0.1f) d = {1, 0};
      d.Normalize();
      // Downward rays have even i, so i % 4 == 0 restricts half of them to the ground; the rays in
      // random directions test against all layers.
      out.rays.push_back({{across(rng), height(rng) + 2}, d, down ? 3.0f : 10.0f, i % 4 == 0});
    }
    // Even i gives circles. Odd i gives boxes, turned by 30 degrees when i % 4 is 1 and upright
    // when it is 3; about a third of the queries look at the ground alone.
    for (int i = 0; i < kOverlaps; ++i)
      out.overlaps.push_back({{across(rng), height(rng)}, i % 2 == 0, i % 4 == 1 ? 30.0f : 0.0f, i % 3 == 0});
    return out;
  }();
  return s;
}

// Densities that make every body's mass 1, as the engine's default `mass` does.
constexpr float kCircleRadius = 0.5f;
// Mass is density times area: 1 / (π × 0.25) is about 1.273, and over an area of about 0.785 that
// makes 1.
const float kCircleDensity = 1.0f / (b2_pi * kCircleRadius * kCircleRadius);
constexpr float kBoxDensity = 1.0f;
// The engine's colliders default to this friction, terrain included.
constexpr float kFriction = 0.4f;

// ---- raw Box2D ----

struct ClosestHit final : b2RayCastCallback {
  // Has no default, so the caller must set it before the cast.
  uint16 mask;
  b2Fixture* hit = nullptr;
  b2Vec2 point, normal;
  float fraction = 1;
  float ReportFixture(b2Fixture* f, const b2Vec2& p, const b2Vec2& n, float fr) override {
    if ((f->GetFilterData().categoryBits & mask) == 0) return -1;  // filtered: ignore, go on
    hit = f;
    point = p;
    normal = n;
    fraction = fr;
    // Clipping the ray to this hit means later reports are nearer, so the last one stored is the
    // closest.
    return fr;
  }
};

struct FirstOverlap final : b2QueryCallback {
  const b2Shape* shape;
  b2Transform xf;
  uint16 mask;
  b2Fixture* found = nullptr;
  bool ReportFixture(b2Fixture* f) override {
    if ((f->GetFilterData().categoryBits & mask) == 0) return true;
    if (!b2TestOverlap(shape, 0, f->GetShape(), 0, xf, f->GetBody()->GetTransform())) return true;
    found = f;
    return false;
  }
};

class RawWorld {
 public:
  RawWorld() : world_(b2Vec2{0, kGravity}) {
    const Scene& s = scene();
    b2BodyDef groundDef;
    b2Body* ground = world_.CreateBody(&groundDef);
    b2Filter groundFilter;
    groundFilter.categoryBits = 1u << kGroundLayer;
    b2PolygonShape slab;
    // Takes half sizes and a centre, so the slab spans x from -60 to 60 and y from -2 to 0.
    slab.SetAsBox(s.slabHalf.x, s.slabHalf.y, s.slabCenter, 0);
    b2FixtureDef slabDef;
    slabDef.shape = &slab;
    slabDef.friction = kFriction;
    slabDef.filter = groundFilter;
    ground->CreateFixture(&slabDef);
    // Starts at 1 because an edge needs the point before it: six points give five edges.
    for (std::size_t i = 1; i < s.ridge.size(); ++i) {
      b2EdgeShape edge;
      edge.SetTwoSided(s.ridge[i - 1], s.ridge[i]);
      b2FixtureDef def;
      def.shape = &edge;
      def.friction = kFriction;
      def.filter = groundFilter;
      ground->CreateFixture(&def);
    }
    for (const BodySpec& spec : s.bodies) {
      b2BodyDef def;
      def.type = b2_dynamicBody;
      def.position = spec.position;
      def.fixedRotation = true;
      b2Body* body = world_.CreateBody(&def);
      b2CircleShape circle;
      circle.m_radius = kCircleRadius;
      b2PolygonShape box;
      box.SetAsBox(0.5f, 0.5f);
      b2FixtureDef fixture;
      // The cast gives both branches a common type. The local shapes may go out of scope
      // afterwards, since CreateFixture copies the one it is given.
      fixture.shape = spec.circle ? static_cast<b2Shape*>(&circle) : &box;
      fixture.density = spec.circle ? kCircleDensity : kBoxDensity;
      fixture.friction = kFriction;
      fixture.filter.categoryBits = static_cast<uint16>(1u << spec.layer);
      body->CreateFixture(&fixture);
    }
  }

  /// One step and, when asked, every query; returns the number of hits.
  int step(bool queries) {
    world_.Step(kStep, 8, 3);
    if (!queries) return 0;
    const Scene& s = scene();
    int hits = 0;
    for (const RaySpec& ray : s.rays) {
      ClosestHit hit;
      hit.mask = ray.groundOnly ? static_cast<uint16>(1u << kGroundLayer) : 0xFFFF;
      world_.RayCast(&hit, ray.origin, ray.origin + ray.distance * ray.direction);
      hits += hit.hit != nullptr;
    }
    for (const OverlapSpec& o : s.overlaps) {
      b2CircleShape circle;
      circle.m_p = o.center;
      circle.m_radius = 0.5f;
      b2PolygonShape box;
      // The centre and the angle, turned into radians, go into the shape itself, which is why the
      // query's transform is the identity.
      box.SetAsBox(0.5f, 0.5f, o.center, o.angle * b2_pi / 180.0f);
      FirstOverlap query;
      query.shape = o.circle ? static_cast<b2Shape*>(&circle) : &box;
      query.xf.SetIdentity();
      query.mask = o.groundOnly ? static_cast<uint16>(1u << kGroundLayer) : 0xFFFF;
      b2AABB aabb;
      query.shape->ComputeAABB(&aabb, query.xf, 0);
      world_.QueryAABB(&query, aabb);
      hits += query.found != nullptr;
    }
    return hits;
  }

 private:
  b2World world_;
};

// ---- the engine layer ----

class EngineWorld {
 public:
  EngineWorld() : world_(options()) {
    ek::addEngineSystems(world_);
    physics_ = world_.system<ek::PhysicsWorld>();
    physics_->setGravity({0, kGravity});  // the raw world's, not the game's
    const Scene& s = scene();
    ek::GameObject* ground = world_.createObject("Terrain");
    ground->setLayer(kGroundLayer);
    auto* slab = ground->addComponent<ek::BoxCollider2D>();
    slab->setOffset({s.slabCenter.x, s.slabCenter.y});
    slab->setSize({2 * s.slabHalf.x, 2 * s.slabHalf.y});
    std::vector<ek::Vec2> ridge;
    for (b2Vec2 p : s.ridge) ridge.push_back({p.x, p.y});
    ground->addComponent<ek::EdgeCollider2D>()->setPoints(ridge);
    for (const BodySpec& spec : s.bodies) {
      ek::GameObject* o = world_.createObject("Body");
      o->setLayer(spec.layer);
      o->transform().setPosition({spec.position.x, spec.position.y, 0});
      o->addComponent<ek::RigidBody2D>();
      // Boxes keep the collider's default size, which has to equal the unit box the raw world
      // builds.
      if (spec.circle) o->addComponent<ek::CircleCollider2D>()->setRadius(kCircleRadius);
      else o->addComponent<ek::BoxCollider2D>();
    }
  }

  int step(bool queries) {
    // Steps the physics system directly instead of running a frame, so the rest of a frame's work
    // is not timed.
    physics_->fixedStep(world_, kStep);
    if (!queries) return 0;
    const Scene& s = scene();
    const ek::LayerMask ground = ek::LayerMask::of(kGroundLayer), all = ek::LayerMask::all();
    int hits = 0;
    for (const RaySpec& ray : s.rays)
      hits += ek::Physics2D::raycast({ray.origin.x, ray.origin.y}, {ray.direction.x, ray.direction.y}, ray.distance,
                                     ray.groundOnly ? ground : all)
                  .has_value();
    for (const OverlapSpec& o : s.overlaps) {
      ek::Vec2 center{o.center.x, o.center.y};
      ek::LayerMask mask = o.groundOnly ? ground : all;
      // overlapBox is given the full size and degrees, where the raw world passes half sizes and
      // radians.
      hits += (o.circle ? ek::Physics2D::overlapCircle(center, 0.5f, mask)
                        : ek::Physics2D::overlapBox(center, {1, 1}, o.angle, mask)) != nullptr;
    }
    return hits;
  }

 private:
  static ek::WorldOptions options() {
    ek::WorldOptions o;
    o.dataDir = std::string(EK_SOURCE_DIR) + "/data";
    return o;
  }
  ek::World world_;
  ek::PhysicsWorld* physics_ = nullptr;
};

// ---- the runs ----

// Raw seconds per step, with and without queries.
double gRawSecondsPerStep[2] = {0, 0};

template <class W>
double run(benchmark::State& state, W& world) {
  bool queries = state.range(0) != 0;
  // Settles before the clock starts and without queries. The library may call a benchmark several
  // times while it looks for an iteration count, and the world is then built and settled afresh.
  for (int i = 0; i < kSettleSteps; ++i) world.step(false);
  int hits = 0;
  auto start = std::chrono::steady_clock::now();
  for (auto _ : state) {
    hits = world.step(queries);
    benchmark::DoNotOptimize(hits);
  }
  std::chrono::duration<double> spent = std::chrono::steady_clock::now() - start;
  // The count from the last step; as both worlds hold the same scene, it shows whether the two
  // sides give matching answers.
  state.counters["hits"] = hits;
  return spent.count() / static_cast<double>(state.iterations());
}

void RawBox2D(benchmark::State& state) {
  RawWorld world;
  // Indexed by the argument, 0 or 1; a later call overwrites an earlier one, so the last
  // measurement stays for EngineLayer.
  gRawSecondsPerStep[state.range(0)] = run(state, world);
}

void EngineLayer(benchmark::State& state) {
  EngineWorld world;
  double perStep = run(state, world);
  double raw = gRawSecondsPerStep[state.range(0)];
  // raw is still 0 if the matching RawBox2D run was filtered out, and then no ratio is given. 6 ms
  // against 4 ms would report 1.5.
  if (raw > 0) state.counters["vs_raw"] = perStep / raw;
}

}  // namespace

// Raw first: the engine's runs divide by its times. Argument 1: with the queries.
BENCHMARK(RawBox2D)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond)->MinTime(2.0);
BENCHMARK(EngineLayer)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond)->MinTime(2.0);
