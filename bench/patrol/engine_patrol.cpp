/*
 * Builds the patrol level from engine objects, runs it headless for config.frames frames, and
 * times the build and the run separately. Contact callbacks set flags on an actor's component, its
 * next fixedUpdate steers by them and clears them, and an enemy's update then measures how far it
 * moved. Enemies write their counts into a vector owned by runEngine, which must stay in place
 * until summarise has folded it into the result. Layers, gravity and step length are set before
 * the first object is created.
 */
#include "bench/patrol/engine_patrol.h"

#include <chrono>
#include <cmath>

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/engine_systems.h"
#include "engine/physics/box_collider_2d.h"
#include "engine/physics/collision_2d.h"
#include "engine/physics/physics_2d.h"
#include "engine/physics/platform_effector_2d.h"
#include "engine/physics/rigid_body_2d.h"

namespace patrol {

namespace {

constexpr int kWorldLayer = 1, kEnemyLayer = 2, kHeroLayer = 3;

using Clock = std::chrono::steady_clock;

ek::Project patrolProject() {
  ek::Project project;
  project.layerNames[kWorldLayer] = "World";
  project.layerNames[kEnemyLayer] = "Enemy";
  project.layerNames[kHeroLayer] = "Hero";
  // Clearing the masks first leaves enemy-enemy and enemy-hero pairs off, so actors pass through
  // one another and meet just the tiles. A pair is entered on both sides: World lists Enemy and
  // Hero, and they list World.
  project.collisionMasks.fill(0);
  project.collisionMasks[kWorldLayer] = 1u << kEnemyLayer | 1u << kHeroLayer;
  project.collisionMasks[kEnemyLayer] = 1u << kWorldLayer;
  project.collisionMasks[kHeroLayer] = 1u << kWorldLayer;
  project.gravity = {0, -kGravity};
  project.physicsStep = kStep;
  return project;
}

/// Remembers, from the contacts of the last step, whether the body stands on something and
/// whether it leans on a wall (normals point at the receiver). Subclasses steer in
/// fixedUpdate, right before the step, and then forget: the coming step's contacts decide.
class ContactSense : public ek::Component {
 public:
  void forgetContacts() { standing_ = walled_ = false; }
  bool standing() const { return standing_; }
  bool walled() const { return walled_; }

  // The flags are wiped before a step, so a lasting contact has to be noted again by Stay; with
  // Enter alone a resting body would lose its footing after one step.
  void onCollisionEnter2D(const ek::Collision2D& c) override { note(c); }
  void onCollisionStay2D(const ek::Collision2D& c) override { note(c); }

 private:
  void note(const ek::Collision2D& c) {
    ek::Vec2 n = c.normal();
    // Or-ing lets several contacts add up: a floor normal (0, 1) and a wall normal (-1, 0) leave
    // both flags set. A 45-degree normal has about 0.707 on both axes, so it counts as both too.
    standing_ |= n.y > kStandingNormal;
    walled_ |= std::fabs(n.x) > kWallNormal;
  }
  bool standing_ = false, walled_ = false;
};

class PatrolEnemy final : public ContactSense {
  EK_COMPONENT(PatrolEnemy)

 public:
  int facing = 1;
  EnemyTally* tally = nullptr;

  void start() override {
    body_ = gameObject().getComponent<ek::RigidBody2D>();
    lastX_ = transform().position().x;
  }

  void fixedUpdate() override {
    ek::Vec2 centre = transform().position().xy();
    float soles = centre.y - kHalfHeight;
    float ahead = static_cast<float>(facing);
    const ek::LayerMask world = ek::LayerMask::of(kWorldLayer);
    bool wall = ek::Physics2D::raycast({centre.x, soles + kWallRayHeight}, {ahead, 0}, kWallRayLength, world).has_value();
    // The ray starts 0.5 ahead of the centre, 0.1 beyond the body's side, and runs from 0.1 above
    // the soles to 0.5 below them; a miss means the floor ends there.
    bool ledge = ek::Physics2D::raycast({centre.x + ahead * kLedgeRayAhead, soles + kLedgeRayTop}, {0, -1},
                                        kLedgeRayTop - kLedgeRayBottom, world)
                     .has_value();
    tally->seenFrames += ek::Physics2D::overlapCircle(centre, kSightRadius, ek::LayerMask::of(kHeroLayer)) != nullptr;

    // Without the standing test an airborne body, whose ledge ray finds nothing, would flip on
    // each step.
    if (standing() && (wall || !ledge)) {
      facing = -facing;
      ++tally->turns;
    }
    body_->setVelocity({kEnemySpeed * static_cast<float>(facing), body_->velocity().y});
    forgetContacts();
  }

  /// After the step: how far the body went.
  void update() override {
    float x = transform().position().x;
    tally->travelled += std::fabs(x - lastX_);
    lastX_ = x;
  }

 private:
  ek::RigidBody2D* body_ = nullptr;
  float lastX_ = 0;
};

class PatrolHero final : public ContactSense {
  EK_COMPONENT(PatrolHero)

 public:
  int facing = 1;
  float turnLeft = 2, turnRight = 398;

  void start() override { body_ = gameObject().getComponent<ek::RigidBody2D>(); }

  void fixedUpdate() override {
    float x = transform().position().x;
    // Checking facing as well as x stops a hero that is still past the mark from flipping back on
    // the next step.
    if ((facing > 0 && x >= turnRight) || (facing < 0 && x <= turnLeft)) facing = -facing;
    ek::Vec2 v{kHeroSpeed * static_cast<float>(facing), body_->velocity().y};
    // The jump rises about 7.5² / (2 × 9.81) = 2.87 units, enough for the obstacles of height 2.
    if (standing() && walled()) v.y = kHeroJumpSpeed;
    body_->setVelocity(v);
    forgetContacts();
  }

 private:
  ek::RigidBody2D* body_ = nullptr;
};

ek::GameObject* addActor(ek::World& world, const char* name, int layer, const Spawn& spawn) {
  ek::GameObject* o = world.createObject(name);
  o->setLayer(layer);
  o->transform().setPosition({spawn.x, spawn.y, 0});
  o->addComponent<ek::RigidBody2D>();
  auto* box = o->addComponent<ek::BoxCollider2D>();
  box->setSize({2 * kHalfWidth, 2 * kHalfHeight});
  box->setFriction(0);  // actors slide along the world
  return o;
}

}  // namespace

Result runEngine(const Config& config) {
  Result result;
  result.config = config;
  auto buildStart = Clock::now();

  ek::WorldOptions options;
  options.headless = true;
  ek::World world(options);
  world.data().setProject(patrolProject());
  world.clock().setFixedDeltaTime(kStep);
  ek::addEngineSystems(world);

  Layout layout = buildLayout(config);
  for (const Tile& tile : layout.tiles) {
    ek::GameObject* o = world.createObject(tile.oneWay ? "Platform" : "Tile");
    o->setLayer(kWorldLayer);
    o->transform().setPosition({static_cast<float>(tile.x) + 0.5f, static_cast<float>(tile.y) + 0.5f, 0});
    auto* box = o->addComponent<ek::BoxCollider2D>();
    if (tile.oneWay) {
      box->setUsedByEffector(true);
      o->addComponent<ek::PlatformEffector2D>();
    }
  }
  // Sized once up front: the enemies keep pointers to the elements, and growing the vector would
  // leave them dangling.
  std::vector<EnemyTally> tallies(layout.enemies.size());
  std::vector<PatrolEnemy*> enemies;
  for (std::size_t i = 0; i < layout.enemies.size(); ++i) {
    auto* enemy = addActor(world, "Enemy", kEnemyLayer, layout.enemies[i])->addComponent<PatrolEnemy>();
    enemy->facing = layout.enemies[i].facing;
    enemy->tally = &tallies[i];
    enemies.push_back(enemy);
  }
  auto* hero = addActor(world, "Hero", kHeroLayer, layout.hero)->addComponent<PatrolHero>();
  hero->facing = layout.hero.facing;
  hero->turnRight = static_cast<float>(config.width - 2);
  result.buildMs = std::chrono::duration<double, std::milli>(Clock::now() - buildStart).count();

  auto start = Clock::now();
  for (int frame = 0; frame < config.frames; ++frame) world.runFrame(kStep);
  result.usPerFrame = std::chrono::duration<double, std::micro>(Clock::now() - start).count() / config.frames;

  std::vector<float> soles;
  std::vector<bool> onPlatform;
  for (PatrolEnemy* e : enemies) {
    float y = e->transform().position().y - kHalfHeight;
    soles.push_back(y);
    // A platform's top is at 3 and an obstacle's at 2, so the limit of 2.5 separates resting on a
    // platform from standing on a column or the floor.
    onPlatform.push_back(e->standing() && y > static_cast<float>(kPlatformBottom) + 0.5f);
  }
  summarise(result, tallies, soles, onPlatform);
  result.rssKb = peakRssKb();
  return result;
}

}  // namespace patrol
