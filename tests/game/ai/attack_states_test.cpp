// Attack states and the damage rules of an enemy: the strike's window, the dash's refusal
// and blow, the jump attack's landing guard, self-destruct, sleeping enemies, weak points and
// shields.

#include <gtest/gtest.h>

#include "enemy_fixture.h"
#include "game/ai/core/weak_point.h"
#include "game/ai/states/attack/enemy_lunge_attack_states.h"
#include "game/camera/camera_controller.h"
#include "game/combat/shield_game_object.h"
#include "game/combat/sword_controller.h"
#include "game/pickups/soul_controller.h"

namespace {

using enemytest::component;
using enemytest::enemy;
using enemytest::json;
using enemytest::walker;

/// A receiver that remembers when it was hurt.
class TargetProbe : public ek::Component, public CombatSystem2D::IDamageReporter {
  EK_COMPONENT(TargetProbe)
 public:
  // One world time for each hit, so a test can count the blows and also measure how long after a
  // state's start they landed.
  std::vector<double> hits;
  int points = 0;
  void TakeDamage(int damagePoints) override {
    hits.push_back(world().clock().time());
    points += damagePoints;
  }
  // Does nothing, so a target stays in the world and goes on counting however much damage it
  // takes.
  void Die() override {}
};

class AttackStatesTest : public enemytest::EnemyFixture {
 protected:
  // The loaded floors name TargetProbe as a component, so it is registered before any test loads
  // one.
  AttackStatesTest() { world->registry().add<TargetProbe>(); }
  // AlwaysAwake spares the tests from waking the enemy first.
  static json zombie() { return component("ZombieController", {{"enemyAwakeMode", "AlwaysAwake"}}); }
  /// A hit zone child of the enemy reaching `reach` ahead.
  static json weapon(float reach = 1.2f) {
    // Centred half its reach beyond 0.4, the walker's half width, so the zone starts at the edge
    // of the body. With the default 1.2 it covers 0.4 to 1.6 ahead.
    return {{"name", "Weapon"},
            {"layer", "EnemyWeapon"},
            {"position", {0.4f + reach / 2, 0}},
            {"components",
             {component("BoxCollider2D", {{"isTrigger", true}, {"size", {reach, 0.8}}}),
              component("CombatMeeleGameObject", {{"damagePoints", 7}, {"targetLayerMask", {"Player"}}})}}};
  }
  // The Player layer makes it a valid target for the weapons and sensors here. Its box is a
  // trigger, so it does not block the enemy's body.
  static json target(const std::string& name, ek::Vec2 at) {
    return {{"name", name},
            {"layer", "Player"},
            {"position", {at.x, at.y}},
            {"components", {component("BoxCollider2D", {{"size", {0.6, 1.0}}, {"isTrigger", true}}), component("TargetProbe")}}};
  }
  // Dereferences without a check: the name must belong to a loaded object that carries a
  // TargetProbe.
  TargetProbe& probe(const std::string& name) { return *world->find(name)->getComponent<TargetProbe>(); }
  /// Starts the enemy's first state now and returns the time.
  double force(EnemyBehaviour& e) {
    // Index 0 is the attack under test, as each of these enemies has a single state. The returned
    // time is the zero point for measuring delays.
    e.ForceExecutionState(e.enemyStates[0]);
    return world->clock().time();
  }
};

TEST_F(AttackStatesTest, StrikeOpensItsWindowAfterTheDelayAndHitsOncePerSwing) {
  json strike = component("EnemyMeleeAttackState", {{"meeleWeapon", "Weapon"}});
  loadEnemies({walker("Striker", {0, 0.5f}, {zombie(), strike}, {weapon()}), target("Dummy", {1.0f, 0.5f})});
  EnemyBehaviour& striker = *behaviourOf("Striker");
  // The dummy spans 0.7 to 1.3 and so stands within the weapon's zone from the start. No hit in
  // these steps shows that the zone does harm only during a strike.
  step(5);
  ASSERT_TRUE(probe("Dummy").hits.empty());
  double at = force(striker);
  // Much longer than the 0.1 s delay, which leaves time for a wrong second hit to show.
  stepSeconds(0.6);
  ASSERT_EQ(probe("Dummy").hits.size(), 1u) << "one hit per swing";
  EXPECT_NEAR(probe("Dummy").hits[0] - at, 0.1, 0.04) << "the window opens 0.1 s after entry";
  EXPECT_EQ(probe("Dummy").points, 7);
}

TEST_F(AttackStatesTest, DashRefusesCloseUpAndOtherwiseStrikesAndFinishesAfterItsBlow) {
  json dash = component("EnemyDashAttackState", {{"meeleWeapon", "Weapon"}, {"dashSpeed", 8}, {"minDistance", 0.4}});
  loadEnemies({walker("Dasher", {-15, 0.5f}, {zombie(), dash}, {weapon(0.6f)}), enemy("Close", {10, 1}, {zombie(), dash}, {weapon(0.6f)})},
              {-20, 1});
  // Close is moved next to the hero after loading, since its distance must be just under
  // minDistance. It is loaded elsewhere, away from the dasher's path.
  world->find("Close")->transform().setPosition(hero->transform().position() + ek::Vec3{0.3f, 0, 0});
  EXPECT_FALSE(behaviourOf("Close")->enemyStates[0]->StateCanBeExecuted()) << "0.3 away: not farther than 0.4";
  EnemyBehaviour& dasher = *behaviourOf("Dasher");
  ASSERT_TRUE(dasher.enemyStates[0]->StateCanBeExecuted());
  force(dasher);
  auto& state = static_cast<EnemyDashAttackState&>(*dasher.enemyStates[0]);
  // The dash covers the 5 units from -15 to the hero at -20 at speed 8, a little over 0.6 s, so 3
  // s is ample.
  ASSERT_TRUE(stepUntil([&] { return state.IsFinishingDashingAttack; }, 3));
  double blow = world->clock().time();
  EXPECT_LT(std::fabs(dasher.transform().position().x - hero->transform().position().x), 0.5f);
  ASSERT_TRUE(stepUntil([&] { return dasher.stateFinished; }, 2));
  // The state does not end with the blow but 0.4 s after it begins.
  EXPECT_NEAR(world->clock().time() - blow, 0.4, 0.04);
}

TEST_F(AttackStatesTest, DashWithBoundariesHeadsForTheCameraFromOutsideAndStrikesThere) {
  json dash = component("EnemyDashAttackState", {{"meeleWeapon", "Weapon"}, {"dashSpeed", 8}, {"mustCheckBoundaries", true}});
  // A camera with its controller is part of this scene because the dash checks the area that the
  // controller holds.
  json cameraObject = {{"name", "Main Camera"},
                 {"tag", "MainCamera"},
                 {"position", {0, 3, -120}},
                 {"components", {component("Camera"), component("CameraController")}}};
  // The hero is further left than the dasher, which stands outside the area [-10, 10].
  loadEnemies({walker("Outsider", {-15, 0.5f}, {zombie(), dash}, {weapon(0.6f)}), cameraObject}, {-20, 1});
  auto area = std::make_shared<BoundaryData>();
  area->boundaryX = {-10, 10};
  area->boundaryY = {-5, 10};
  CameraController* camera = CameraController::instance();
  camera->SetBoundaries(area);
  // The camera is set at x 0 by hand, so the direction expected below does not depend on where it
  // had moved so far.
  camera->transform().setPosition({0, 3, -120});  // where it stands in the area
  EnemyBehaviour& outsider = *behaviourOf("Outsider");
  auto& state = static_cast<EnemyDashAttackState&>(*outsider.enemyStates[0]);
  force(outsider);
  EXPECT_GT(state.direction.x, 0) << "towards the camera, away from the hero";
  // One frame at speed 8 covers far less than the 5 units to the area's edge at -10, so the dasher
  // is still outside.
  step();
  EXPECT_TRUE(state.IsFinishingDashingAttack) << "still outside on its first dashing frame: it strikes";
}

TEST_F(AttackStatesTest, JumpAttackStrikesOnlyAfterItsAirTimeAndNotAtAllWithoutALeap) {
  // With no jump force the enemy stays on the floor, which separates the landing rule from the
  // highest-point rule: the first waits for its time, the second waits for a rise that does not
  // come.
  auto leap = [](bool atHighest) {
    return component("EnemyJumpAttackState", {{"meeleWeapon", "Weapon"},
                                              {"groundChecker", "Feet"},
                                              {"jumpForce", {0, 0}},
                                              {"attackAtHighestPoint", atHighest}});
  };
  loadEnemies({walker("Grounded", {0, 0.5f}, {zombie(), leap(false)}, {weapon()}),
               walker("Floater", {6, 0.5f}, {zombie(), leap(true)}, {weapon()})},
              {3, 1});
  EnemyBehaviour& grounded = *behaviourOf("Grounded");
  EnemyBehaviour& floater = *behaviourOf("Floater");
  force(grounded);
  force(floater);
  ASSERT_TRUE(grounded.CurrentStateIs<EnemyJumpAttackState>());
  ASSERT_TRUE(floater.CurrentStateIs<EnemyJumpAttackState>());
  auto& groundedState = static_cast<EnemyJumpAttackState&>(*grounded.enemyStates[0]);
  // The two waits straddle the 0.6 s: 0.55 s is still too early, and 0.65 s in all is past it.
  stepSeconds(0.55);
  EXPECT_FALSE(groundedState.isFinishingJumping) << "the feet touch at once, but the blow waits for the leap's 0.6 s";
  stepSeconds(0.1);
  EXPECT_TRUE(groundedState.isFinishingJumping);
  stepSeconds(2);
  EXPECT_FALSE(static_cast<EnemyJumpAttackState&>(*floater.enemyStates[0]).isJumping) << "no leap at all";
  // Without a leap the highest point is never reached, so the state is still unfinished after more
  // than 2.6 s.
  EXPECT_FALSE(floater.stateFinished);
}

TEST_F(AttackStatesTest, SelfDestructBurstsAfterItsCountdownAndDropsNothing) {
  json sensor = enemytest::raySensor("Trip", {0, 0}, 0, 2, {"Player"});
  // The helper builds a ray; a circle notices the target whatever side it is on.
  sensor["components"][0]["layerCheckerType"] = "Circle";
  json boom = component("EnemyAutoExplosionState", {{"enemyActivationVision", "Trip"},
                                                    {"destroyDuration", 1.0},
                                                    {"explosionRadius", 2},
                                                    {"explosionDamage", 25},
                                                    {"explosionTargets", {"Player"}},
                                                    {"explosionPrefab", "Enemies/Effects/Burst"}});
  json bomber = walker("Bomber", {0, 0.5f}, {component("EnemyController", {{"enemyAwakeMode", "AlwaysAwake"}}), boom}, {sensor});
  // At x 8 the dummy is well outside the sensor's 2 units, so the countdown cannot start on
  // loading.
  loadEnemies({bomber, target("Dummy", {8, 0.5f})});
  step(10);
  EXPECT_NE(world->find("Bomber"), nullptr) << "nothing within its sensor yet";
  // 1.5 away is within both the sensor and the explosion radius of 2, so the same move starts the
  // countdown and puts the dummy in the blast.
  world->find("Dummy")->transform().setPosition({1.5f, 0.5f, 0});
  double tripped = world->clock().time();
  // The bomber's removal from the world marks the burst, and it should come one destroyDuration
  // after the dummy stepped in.
  ASSERT_TRUE(stepUntil([&] { return world->find("Bomber") == nullptr; }, 3));
  EXPECT_NEAR(world->clock().time() - tripped, 1.0, 0.05);
  EXPECT_EQ(probe("Dummy").points, 25);
  EXPECT_NE(world->find("Burst"), nullptr) << "the burst effect";
  EXPECT_TRUE(world->findObjectsOfType<SoulController>().empty()) << "not a death: no souls";
}

TEST_F(AttackStatesTest, TheSwordHurtsAwakeEnemiesOnly) {
  // The box is 10 wide around x 0, so it covers both the sleeper at -2 and the guard at 2; only
  // their being awake differs.
  json sword = {{"name", "Sword"},
                {"layer", "PlayerWeapon"},
                {"position", {0, 0.5f}},
                {"components", {component("BoxCollider2D", {{"isTrigger", true}, {"size", {10, 2}}}),
                                component("SwordController", {{"damagePoints", 4}})}}};
  loadEnemies({walker("Sleeper", {-2, 0.5f}, {component("EnemyController"), component("ProbeA")}, {}),
               walker("Guard", {2, 0.5f}, {component("EnemyController", {{"enemyAwakeMode", "AlwaysAwake"}, {"health", 10}}),
                                           component("ProbeA")}, {}),
               sword});
  world->find("Sword")->getComponent<SwordController>()->Attack(0, 0.2f);
  stepSeconds(0.5);
  // The sleeper has just the default 1 health, so a blow of 4 could not have gone unnoticed.
  EXPECT_EQ(behaviourOf("Sleeper")->health, 1) << "tagged InactiveEnemy: not a target";
  // 10 less one blow of 4; a second hit from the same swing would leave 2.
  EXPECT_EQ(behaviourOf("Guard")->health, 6);
}

TEST_F(AttackStatesTest, WeakPointsAndShields) {
  // targetDamage ".." names the parent, so damage to the eye is passed to the enemy it hangs on.
  json weakSpot = {{"name", "Eye"}, {"components", {component("WeakPoint", {{"targetDamage", ".."}})}}};
  json shield = {{"name", "Shield"}, {"components", {component("ShieldGameObject")}}};
  loadEnemies({enemy("Armoured", {4, 1}, {component("EnemyController", {{"useWeakPoints", true}, {"health", 20}})}, {weakSpot}),
               enemy("Shielded", {8, 1}, {component("EnemyController", {{"shieldGameObject", "Shield"}, {"health", 20}})},
                     {shield})});
  EnemyBehaviour& armoured = *behaviourOf("Armoured");
  armoured.TakeDamage(5);
  EXPECT_EQ(armoured.health, 20) << "the body is immune";
  // Searched below Armoured rather than in the whole world, so it is this enemy's own eye.
  world->find("Armoured")->transform().find("Eye")->gameObject().getComponent<WeakPoint>()->TakeDamage(5);
  EXPECT_EQ(armoured.health, 15) << "the weak point passes the hit on";

  EnemyBehaviour& shielded = *behaviourOf("Shielded");
  auto* guard = world->find("Shielded")->transform().find("Shield")->gameObject().getComponent<ShieldGameObject>();
  CameraController& camera = *CameraController::instance();
  stepSeconds(1);  // the weak point's shake is over
  ASSERT_FALSE(camera.cameraIsShaking);
  // The shield must be struck first: that hit starts its absorbing, and the blow to the body is
  // spared only while it lasts.
  guard->TakeDamage(5);
  shielded.TakeDamage(5);
  EXPECT_EQ(shielded.health, 20) << "the shield is absorbing: the body is spared";
  EXPECT_FALSE(camera.cameraIsShaking) << "a spared hit does not shake the camera";
  // By now the absorbing has run out, so the same blow of 5 lands and takes the health from 20 to
  // 15.
  stepSeconds(0.35);
  shielded.TakeDamage(5);
  EXPECT_EQ(shielded.health, 15);
  EXPECT_TRUE(camera.cameraIsShaking) << "a hit that lands does";
}

}  // namespace
