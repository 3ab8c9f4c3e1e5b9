// Ground movement: patrol turns, the chase's stand-off and refusals, jumps and hops.

#include <gtest/gtest.h>

#include "enemy_fixture.h"

namespace {

using enemytest::component;
using enemytest::json;
using enemytest::walker;
using herotest::box;

class GroundStatesTest : public enemytest::EnemyFixture {
 protected:
  // Being always awake, the walkers start moving without a camera or a call to OnVisible.
  static json awake() { return component("EnemyController", {{"enemyAwakeMode", "AlwaysAwake"}}); }
  float x(const std::string& name) { return world->find(name)->transform().position().x; }
  float facingY(const std::string& name) { return world->find(name)->transform().eulerAngles().y; }
};

TEST_F(GroundStatesTest, PatrolTurnsAtLedgesAndWalls) {
  json patrol = component("WalkRightLeftState", {{"fallChecker", "Fall"}, {"blockChecker", "Block"}, {"moveSpeed", 2}});
  json terrain = {box("Island", "Ground", {0, -0.5f}, {10, 1}),   // edges at x = -5 and 5
                  box("Floor", "Ground", {30, -0.5f}, {20, 1}),   // 20 .. 40
                  box("Wall", "Wall", {33, 1.5f}, {1, 3})};       // face at x = 32.5
  // The hero is placed far away and high above, so the patrol is decided by the terrain alone.
  loadEnemies({walker("AtLedge", {3, 0.5f}, {awake(), patrol}), walker("AtWall", {30, 0.5f}, {awake(), patrol})},
              {-20, 30}, terrain);
  struct Case {
    const char* name;
    float turnBefore;  // x the enemy never passes
    float farthest = -100;
    bool turned = false;
  };
  Case cases[] = {{"AtLedge", 5.0f}, {"AtWall", 32.5f}};
  // At 60 frames a second this is 2.5 seconds, or about 5 units of walking at speed 2. From x = 3
  // the ledge is 2 units away and from x = 30 the wall is 2.5, which leaves enough time to come
  // back by more than 1 unit.
  for (int frame = 0; frame < 150; ++frame) {
    step();
    for (Case& c : cases) {
      // The farthest point is tracked on each frame, because the final position alone would not
      // show that an enemy had gone past the limit and returned.
      c.farthest = std::max(c.farthest, x(c.name));
      c.turned = c.turned || std::fabs(facingY(c.name) - 180) < 1e-3;
    }
  }
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_TRUE(c.turned);
    EXPECT_LT(c.farthest, c.turnBefore);
    EXPECT_LT(x(c.name), c.farthest - 1) << "walking back the other way";
  }
}

TEST_F(GroundStatesTest, ChaseStopsAtItsStandOffOnItsOwnSideAndRefusesCloserThanMinDistance) {
  // With the hero at x = 0 and the enemy starting at 8, an offset of 2 puts the goal at x = 2.
  // That is 6 units away, or 1.5 seconds at speed 4, so 3 seconds are ample.
  json chase = component("EnemyChasePlayerOnGroundState",
                         {{"fallChecker", "Fall"}, {"blockChecker", "Block"}, {"speed", 4}, {"chaseOfFset", {2, 0}}});
  loadEnemies({walker("Chaser", {8, 0.5f}, {awake(), chase})}, {0, 1});
  stepSeconds(3);
  EXPECT_NEAR(x("Chaser"), hero->transform().position().x + 2, 0.35) << "2 units short, on its own side";
  EnemyBehaviour& chaser = *behaviourOf("Chaser");
  EXPECT_TRUE(chaser.stateFinished) << "within minDistance of the goal";
  // The distance that ends the chase also prevents a new one, so the state cannot be restarted on
  // the spot where it has just finished.
  EXPECT_FALSE(chaser.enemyStates[0]->StateCanBeExecuted());
  EXPECT_NEAR(facingY("Chaser"), 180, 1e-3) << "faces the hero";
}

TEST_F(GroundStatesTest, ChaseWillNotRunOffALedge) {
  json chase = component("EnemyChasePlayerOnGroundState", {{"fallChecker", "Fall"}, {"speed", 4}, {"chaseOfFset", {1, 0}}});
  json terrain = {box("Island", "Ground", {0, -0.5f}, {10, 1}), box("Far", "Ground", {20, -0.5f}, {10, 1})};
  loadEnemies({walker("Chaser", {2, 0.5f}, {awake(), chase})}, {20, 1}, terrain);
  // At speed 4 the enemy could cover 12 units from x = 2, far beyond the edge at 5, so it is the
  // ledge that stops it and not the time.
  stepSeconds(3);
  EXPECT_LT(x("Chaser"), 5) << "stopped at the edge";
  // It started at x = 2, so this rules out an enemy that never set off.
  EXPECT_GT(x("Chaser"), 3.5f);
  EXPECT_TRUE(behaviourOf("Chaser")->stateFinished);
}

TEST_F(GroundStatesTest, SingleJumpLendsABodyAndTakesItBackOnLanding) {
  json jump = component("EnemyJumpState", {{"jumpForce", {0, 8}}, {"groundChecker", "Feet"}});
  // No rigid body is among the components, so one found during the jump must have been added by
  // the state.
  json hopper = enemytest::enemy("Hopper", {0, 0.5f}, {component("ZombieController"), jump, component("BoxCollider2D", {{"size", {0.8, 1.0}}})},
                                 {enemytest::raySensor("Feet", {0, -0.45f}, -90, 0.15f, {"Ground"})});
  hopper["layer"] = "Enemy";
  loadEnemies({hopper}, {-20, 1});
  EnemyBehaviour& enemy = *behaviourOf("Hopper");
  enemy.OnVisible();
  step(2);
  enemy.ForceExecutionState(enemy.enemyStates[0]);
  stepSeconds(0.3);
  EXPECT_NE(world->find("Hopper")->getComponent<ek::RigidBody2D>(), nullptr);
  EXPECT_GT(world->find("Hopper")->transform().position().y, 1.0f) << "in the air";
  ASSERT_TRUE(stepUntil([&] { return enemy.stateFinished; }, 4));
  // The finish is noticed first, and the body is looked for one frame later, which gives its
  // removal time to take effect.
  step();
  EXPECT_EQ(world->find("Hopper")->getComponent<ek::RigidBody2D>(), nullptr);
}

}  // namespace
