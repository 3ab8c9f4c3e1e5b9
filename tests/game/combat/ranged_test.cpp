// A gun in a wielder's hand and what it fires: where shots start and which way they go, the
// wielder's push, one round per attack, guns without projectile templates, and how a fired
// bolt ends (it flies through enemies to the hero).

#include <cmath>
#include <set>

#include "combat_fixture.h"
#include "engine/physics/rigid_body_2d.h"
#include "game/combat/basic_projectile_controller.h"
#include "game/combat/one_shoot_controller.h"

namespace {

using combattest::json;
using CombatSystem2D::OneShootController;

// These are the names templates are registered and looked up under. The spawned objects go by the
// shorter names inside the templates, such as "Bolt", and those are what the tests search for.
constexpr const char* kRangedBolt = "RangedTest/Bolt";
constexpr const char* kRangedRock = "RangedTest/Rock";
constexpr const char* kRangedSplash = "RangedTest/Splash";

// Without gravity the bolt flies level, so its velocity right after the shot and its path to a
// target can be worked out from the aim alone.
json rangedBoltTemplate(bool notDestroyOnZeroSpeed = false, float lifetime = 4) {
  return {{"name", "Bolt"},
          {"layer", "EnemyProjectile"},
          {"components",
           {{{"type", "RigidBody2D"}, {"bodyType", "Dynamic"}, {"gravityScale", 0}, {"mass", 0.05}},
            {{"type", "CircleCollider2D"}, {"radius", 0.1}},
            {{"type", "SpriteRenderer"}, {"size", {0.2, 0.2}}},
            {{"type", "BasicProjectileController"},
             {"impactEffect", kRangedSplash},
             {"autoDesactivationDelay", lifetime},
             {"notDestroyOnZeroSpeed", notDestroyOnZeroSpeed}},
            {{"type", "InvisibleReporter"}, {"targetReport", "/"}}}}};
}

/// A wielder at the origin, turned `wielderY` degrees about the vertical axis, holding a gun
/// turned `gunZ` degrees with a muzzle flash; `gun` adds or replaces the gun's fields.
json rangedWielder(float wielderY, float gunZ, json gun = json::object()) {
  // The paths are relative to the gun: ".." is the wielder above it and "Flash" its own child, so
  // they depend on how the objects are nested below.
  json fields = {{"type", "OneShootController"},
                 {"weaponHolder", ".."},
                 {"shootEffect", "Flash"},
                 {"projectilePrefab", kRangedBolt},
                 {"damagePoints", 12},
                 {"targetLayerMask", {"Player"}}};
  // `update` overwrites fields of the same name and also stores a null, which is how one test
  // takes the wielder away. A merge patch would delete the field instead.
  fields.update(gun);
  json flash = {{"name", "Flash"},
                {"components", {{{"type", "SpriteRenderer"}}, {{"type", "ShootEffect"}, {"autoDesactivateDelay", 1}}}}};
  // Neither the gun nor the wielder has a position, so the muzzle is at the world's origin and a
  // shot's position is at the same time its offset from the gun.
  json gunObject = {{"name", "Gun"}, {"rotation", {0, 0, gunZ}}, {"components", {fields}}, {"children", {flash}}};
  return {{"name", "Wielder"}, {"rotation", {0, wielderY, 0}}, {"children", {gunObject}}};
}

class RangedTest : public combattest::CombatFixture {
 protected:
  RangedTest() {
    world->data().addTemplate(kRangedBolt, rangedBoltTemplate());
    // The rock has a body but no projectile component, for the case of a template that can be
    // spawned and not launched.
    world->data().addTemplate(kRangedRock, {{"name", "Rock"}, {"components", {{{"type", "RigidBody2D"}, {"gravityScale", 0}}}}});
    world->data().addTemplate(kRangedSplash, {{"name", "Splash"}, {"components", {{{"type", "SpriteRenderer"}}}}});
  }
  OneShootController& gun() { return component<OneShootController>("Gun"); }
  bool flashShown() { return gun().shootEffect->gameObject().activeInHierarchy(); }
  /// Live objects named `name`.
  std::vector<ek::GameObject*> named(const std::string& name) {
    std::vector<ek::GameObject*> found;
    // Destroyed objects can still be in the world's list, so they are skipped here. The pointers
    // are for use right away: a later step may remove what they point to.
    for (const auto& o : world->objects())
      if (o->name == name && !o->isDestroyed()) found.push_back(o.get());
    return found;
  }
  /// Fires one round now and returns the projectile it spawned, or null.
  ek::GameObject* fireOnce() {
    // Bolts from earlier shots may still be flying, so the new one is found by comparing the list
    // before and after the attack.
    std::set<ek::GameObject*> before;
    for (ek::GameObject* b : named("Bolt")) before.insert(b);
    // An attack during a running round is ignored. Ending the round first lets the tests fire
    // again and again without stepping the world.
    gun().StopShooting();
    gun().Attack();
    for (ek::GameObject* b : named("Bolt"))
      if (!before.contains(b)) return b;
    return nullptr;
  }
  static ek::Vec2 velocityOf(ek::GameObject* projectile) { return projectile->getComponent<ek::RigidBody2D>()->velocity(); }
};

TEST_F(RangedTest, ShotsStartWithinTheSpreadAndExactlyAtAnExactGun) {
  struct Case {
    const char* what;
    float precision;
    float bound;       // no shot starts farther than this from the gun, in x or in y
    float widestSeen;  // 40 shots spread at least this far
  };
  const Case cases[] = {
      {"precision 0.1, multiplier 0.01: one unit", 0.1f, 1.0f, 0.6f},
      {"precision 0.5: a fifth of a unit", 0.5f, 0.2f, 0.1f},
      {"precision 1: exact", 1.0f, 0.0f, 0.0f},
  };
  // No step runs between the 40 shots, so each bolt is still exactly where it was spawned when its
  // position is read.
  for (const Case& c : cases) {
    load({rangedWielder(0, 0, {{"weaponPrecision", c.precision}, {"weaponPrecisionMultiplier", 0.01}})});
    float widest = 0;
    for (int shot = 0; shot < 40; ++shot) {
      ek::GameObject* bolt = fireOnce();
      ASSERT_NE(bolt, nullptr) << c.what;
      ek::Vec3 at = bolt->transform().position();
      EXPECT_LE(std::fabs(at.x), c.bound + 1e-5f) << c.what;
      EXPECT_LE(std::fabs(at.y), c.bound + 1e-5f) << c.what;
      widest = std::max({widest, std::fabs(at.x), std::fabs(at.y)});
    }
    // The upper bound alone would also pass for a gun with no spread at all; this asks that the
    // shots really use a good part of it.
    EXPECT_GE(widest, c.widestSeen) << c.what;
    // The check inside the loop allows 1e-5 for rounding. An exact gun must not be off by even
    // that much.
    if (c.bound == 0) {
      EXPECT_EQ(widest, 0) << c.what;
    }
  }
}

// A wielder turned by 180 degrees mirrors the aim left to right and keeps its height: 30 degrees
// becomes 150, so the velocity changes from (19.05, 11) to (-19.05, 11) at the default speed of
// 22.
TEST_F(RangedTest, AimFollowsTheGunAndIsMirroredByAWielderFacingLeft) {
  struct Case {
    const char* what;
    float wielderY, gunZ;
    bool ignoreWielder;
    float expectedDegrees;
  };
  const Case cases[] = {
      {"facing right", 0, 30, false, 30},
      {"facing left", 180, 30, false, 150},
      {"facing left, told to ignore it", 180, 30, true, 30},
      {"facing left, level", 180, 0, false, 180},
  };
  for (const Case& c : cases) {
    load({rangedWielder(c.wielderY, c.gunZ, {{"notTakeRotationYHolder", c.ignoreWielder}, {"weaponPrecision", 1}})});
    ek::GameObject* bolt = fireOnce();
    ASSERT_NE(bolt, nullptr) << c.what;
    ek::Vec2 v = velocityOf(bolt);
    float rad = c.expectedDegrees * ek::kDegToRad;
    EXPECT_NEAR(v.x, 22 * std::cos(rad), 1e-3f) << c.what;
    EXPECT_NEAR(v.y, 22 * std::sin(rad), 1e-3f) << c.what;
    EXPECT_NEAR(gun().shootDirection.x, std::cos(rad), 1e-4f) << c.what;
    // The sprite's facing follows the sign of the horizontal speed, with a speed of exactly 0
    // counted as left.
    EXPECT_EQ(bolt->transform().facesLeft(), v.x <= 0) << c.what << ": the projectile faces its flight";
  }
}

TEST_F(RangedTest, WithoutAWielderAShotHasNoDirectionAndIsRemovedAtOnce) {
  load({rangedWielder(0, 0, {{"weaponHolder", nullptr}})});
  // Held by a handle and not a plain pointer, because the bolt is destroyed in the next step and
  // the handle then reads as empty.
  ek::Handle<ek::GameObject> bolt = fireOnce();
  EXPECT_EQ(gun().shootDirection.x, 0);
  EXPECT_EQ(gun().shootDirection.y, 0);
  step();
  EXPECT_FALSE(bolt) << "a shot slower than 0.2 is removed";
}

TEST_F(RangedTest, TheWieldersPushIsAddedOnlyWhenItDiffersFromTheAimByMoreThanOneUnit) {
  struct Case {
    const char* what;
    ek::Vec2 push;
    ek::Vec2 expected;
  };
  const Case cases[] = {
      {"no push", {0, 0}, {22, 0}},
      {"a run forwards, 4 away from the aim", {5, 0}, {27, 0}},
      {"a drift within one unit of the aim is dropped", {0.5f, 0}, {22, 0}},
      {"a fall", {0, -3}, {22, -3}},
  };
  for (const Case& c : cases) {
    load({rangedWielder(0, 0, {{"weaponPrecision", 1}})});
    // Has to be set before the shot, since the velocity is read straight after firing with no step
    // in between.
    gun().SetExternForce(c.push);
    ek::GameObject* bolt = fireOnce();
    ASSERT_NE(bolt, nullptr) << c.what;
    EXPECT_NEAR(velocityOf(bolt).x, c.expected.x, 1e-4f) << c.what;
    EXPECT_NEAR(velocityOf(bolt).y, c.expected.y, 1e-4f) << c.what;
  }
}

// The round lasts 0.5 s from its shot. The attacks at 0 and 0.3 s fall inside it and fire nothing;
// the one at 0.6 s comes after its end.
TEST_F(RangedTest, OneAttackFiresOneRoundAndAnotherDuringItIsIgnored) {
  load({rangedWielder(0, 0, {{"shootRate", 0.5}})});
  gun().Attack();
  gun().Attack();
  EXPECT_EQ(named("Bolt").size(), 1u);
  EXPECT_TRUE(gun().IsShooting());
  gun().StopAttack();
  stepSeconds(0.3);
  gun().Attack();
  EXPECT_TRUE(gun().IsShooting()) << "StopAttack does not cut the round short";
  EXPECT_EQ(gun().shotsFired, 1);
  stepSeconds(0.3);
  EXPECT_FALSE(gun().IsShooting()) << "the round ends shootRate after its shot";
  gun().Attack();
  EXPECT_EQ(gun().shotsFired, 2) << "the next attack fires again";
}

TEST_F(RangedTest, WhatAGunWithoutAProjectileDoes) {
  struct Case {
    const char* what;
    const char* prefab;
    bool flash;
    const char* spawned;  // name of the object left at the muzzle, or ""
  };
  const Case cases[] = {
      {"no template: no shot, no flash", "", false, ""},
      {"a template without a projectile: spawned, not launched", kRangedRock, true, "Rock"},
  };
  for (const Case& c : cases) {
    load({rangedWielder(0, 0, {{"projectilePrefab", c.prefab}, {"weaponPrecision", 1}})});
    gun().Attack();
    EXPECT_EQ(flashShown(), c.flash) << c.what;
    // `shotsFired` counts launched projectiles only, so it stays 0 even when the rock was spawned
    // and the flash was shown.
    EXPECT_EQ(gun().shotsFired, 0) << c.what;
    EXPECT_TRUE(named("Bolt").empty()) << c.what;
    if (*c.spawned) {
      ASSERT_EQ(named(c.spawned).size(), 1u) << c.what;
      ek::GameObject* rock = named(c.spawned)[0];
      EXPECT_EQ(rock->transform().position().x, 0) << c.what << ": at the muzzle";
      // A few steps give a delayed push the chance to show before the speed is checked.
      step(3);
      EXPECT_EQ(rock->getComponent<ek::RigidBody2D>()->velocity().x, 0) << c.what << ": never pushed";
    }
  }
}

TEST_F(RangedTest, TheMuzzleFlashShowsForASecondFromTheShot) {
  load({rangedWielder(0, 0)});
  EXPECT_FALSE(flashShown());
  gun().Attack();
  EXPECT_TRUE(flashShown());
  stepSeconds(0.9);
  EXPECT_TRUE(flashShown());
  stepSeconds(0.2);
  EXPECT_FALSE(flashShown());
}

/// A solid receiver 1 × 2 at `at`, on the Player layer unless told otherwise.
json rangedTarget(const std::string& name, ek::Vec2 at, const std::string& layer = "Player") {
  // A static body is not pushed by the bolt, so it stays where the case puts it. At x = 3 its near
  // side is at 2.5, which a bolt with a speed of 22 reaches in little more than 0.1 s.
  return {{"name", name},
          {"layer", layer},
          {"position", {at.x, at.y}},
          {"components",
           {{{"type", "RigidBody2D"}, {"bodyType", "Static"}},
            {{"type", "BoxCollider2D"}, {"size", {1, 2}}},
            {{"type", "CountingReceiver"}}}}};
}

// A hit leaves a splash, while a bolt that expires or leaves the view goes without one.
// `notDestroyOnZeroSpeed` keeps a bolt in both situations, when it stops at a wall and when it is
// out of view.
TEST_F(RangedTest, HowAnEnemyBoltEnds) {
  struct Case {
    const char* what;
    json obstacles;      // what stands in the way
    bool keepOnStop;     // notDestroyOnZeroSpeed
    float lifetime, speed;
    double seconds;      // time after the shot to look
    bool expectGone, expectSplash;
    int expectedPoints;  // dealt to the hero
  };
  // The lifetime cases use a speed of 5, so the bolt is only 1.75 units away after 0.35 s and
  // still in view: nothing but its age can remove it. At 22 it has gone about 13 units after 0.6
  // s, far past the view's edge.
  const Case cases[] = {
      {"hits the hero", {rangedTarget("Hero", {3, 0})}, false, 4, 22, 0.4, true, true, 12},
      {"flies through an enemy to the hero", {rangedTarget("Toad", {1.5f, 0}, "Enemy"), rangedTarget("Hero", {3, 0})},
       false, 4, 22, 0.4, true, true, 12},
      {"stops against a wall", {rangedTarget("Wall", {3, 0}, "Wall")}, false, 4, 22, 0.4, true, true, 0},
      {"kept when it stops", {rangedTarget("Wall", {3, 0}, "Wall")}, true, 4, 22, 0.4, false, false, 0},
      {"within its lifetime", json::array(), false, 0.3f, 5, 0.25, false, false, 0},
      {"past its lifetime", json::array(), false, 0.3f, 5, 0.35, true, false, 0},
      {"leaves the view", json::array(), false, 4, 22, 0.6, true, false, 0},
      {"kept out of view", json::array(), true, 4, 22, 0.6, false, false, 0},
  };
  // The view cases need a camera. With an `orthographicSize` of 3 its view reaches about 5.3 units
  // to each side, so the hero and the wall at x = 3 are inside it.
  json camera = {{"name", "Main Camera"}, {"tag", "MainCamera"}, {"position", {0, 0, -10}},
                 {"components", {{{"type", "Camera"}, {"orthographicSize", 3}}}}};
  for (const Case& c : cases) {
    // Registered again under the same name for every case, so the bolt fired below takes that
    // case's lifetime and stopping rule.
    world->data().addTemplate(kRangedBolt, rangedBoltTemplate(c.keepOnStop, c.lifetime));
    // Full precision makes the bolt start exactly at the origin and fly along y = 0, so spread
    // cannot change when or whether it hits.
    json objects = {rangedWielder(0, 0, {{"weaponPrecision", 1}, {"shootForce", c.speed}}), camera};
    for (const json& obstacle : c.obstacles) objects.push_back(obstacle);
    load(objects);
    ek::Handle<ek::GameObject> bolt = fireOnce();
    ASSERT_TRUE(bolt) << c.what;
    stepSeconds(c.seconds);
    EXPECT_EQ(!bolt, c.expectGone) << c.what;
    EXPECT_EQ(!named("Splash").empty(), c.expectSplash) << c.what;
    // Only some cases have a hero, so his points are checked only where he exists.
    if (ek::GameObject* hero = world->find("Hero")) {
      EXPECT_EQ(hero->getComponent<combattest::CountingReceiver>()->points, c.expectedPoints) << c.what;
    }
    // The gun targets the "Player" layer alone. The bolt passes through the toad on "Enemy"
    // without hurting it and still deals its full 12 points to the hero behind.
    if (ek::GameObject* toad = world->find("Toad")) {
      EXPECT_EQ(toad->getComponent<combattest::CountingReceiver>()->points, 0) << c.what << ": not one of its targets";
    }
  }
}

}  // namespace
