// One-way platforms: jumping up through from below and standing on top, walking through
// from the side, and dropping through by switching the body's own collider off.

#include "engine/physics/platform_effector_2d.h"
#include "physics_fixture.h"

namespace {

using ektest::PhysicsFixture;

class PlatformsTest : public PhysicsFixture {
 protected:
  // A one-way platform 0.2 thick with its top at y = 3, and a hero on the ground below it.
  void loadPlatform() {
    // The platform spans y = 2.8 to 3. The hero is 2 tall and stands with its centre at 1 and its
    // head at 2, which leaves 0.8 of free space below the platform.
    loadObjects({ground(),
                 {{"name", "Platform"},
                  {"layer", "Platform"},
                  {"position", {0, 2.9}},
                  {"components",
                   {{{"type", "BoxCollider2D"}, {"size", {4, 0.2}}, {"usedByEffector", true}},
                    {{"type", "PlatformEffector2D"}}}}},
                 {{"name", "Hero"},
                  {"layer", "Player"},
                  {"position", {0, 1}},
                  {"components",
                   {{{"type", "RigidBody2D"}}, {{"type", "CapsuleCollider2D"}, {"size", {0.5, 2}}}, {{"type", "ContactLog"}}}}}});
    stepSeconds(0.5);
  }
};

TEST_F(PlatformsTest, ABodyJumpsUpThroughAOneWayPlatformAndThenStandsOnIt) {
  loadPlatform();
  ASSERT_NEAR(position("Hero").y, 1, 0.02f);
  body("Hero").addForce({0, 12}, ek::ForceMode2D::Impulse);
  stepSeconds(0.3);
  // A solid underside would stop the centre at 1.8, with the head at 2.8. A centre above 3 puts
  // the head above 4.
  EXPECT_GT(position("Hero").y, 3.0f) << "its head went through the platform";
  stepSeconds(2);
  EXPECT_NEAR(position("Hero").y, 4, 0.03f) << "stands with its feet on the platform's top";
  // The single enter is the landing from above; the way up must not add one.
  EXPECT_EQ(log("Hero").count("collisionEnter:Platform"), 1u) << "passing through is no collision";
  EXPECT_EQ(log("Hero").count("collisionExit:Platform"), 0u);
}

TEST_F(PlatformsTest, ABodyWalksThroughFromTheSide) {
  loadObjects({ground(),
               {{"name", "Platform"},
                {"position", {3, 1}},
                {"components",
                 {{{"type", "BoxCollider2D"}, {"size", {1, 2}}, {"usedByEffector", true}}, {{"type", "PlatformEffector2D"}}}}},
               {{"name", "Hero"},
                {"position", {0, 1}},
                {"components", {{{"type", "RigidBody2D"}}, {{"type", "CapsuleCollider2D"}, {"size", {0.5, 2}}}}}}});
  for (int i = 0; i < 60; ++i) {
    // The horizontal speed is set again before each step so that friction cannot slow the walk,
    // while the vertical speed is kept so that gravity still acts.
    body("Hero").setVelocity({4, body("Hero").velocity().y});
    step();
  }
  // The platform fills x = 2.5 to 3.5 and is as tall as the hero. If it were solid from the side,
  // the hero would be held at about x = 2.25.
  EXPECT_GT(position("Hero").x, 3.5f);
  // On top of the platform the hero would be at y = 3, so this shows it went through and not over.
  EXPECT_NEAR(position("Hero").y, 1, 0.05f);
}

TEST_F(PlatformsTest, SwitchingTheBodysColliderOffDropsItThrough) {
  loadPlatform();
  object("Hero").transform().setPosition({0, 4, 0});
  stepSeconds(1);
  ASSERT_NEAR(position("Hero").y, 4, 0.03f);
  // Only the collider goes off; the body keeps falling. The ground cannot hold it in this state
  // either, so the collider has to be back on before the hero gets down there.
  collider("Hero").setEnabled(false);
  stepSeconds(0.4);
  EXPECT_LT(position("Hero").y, 3.5f);
  EXPECT_EQ(log("Hero").count("collisionExit:Platform"), 1u);
  collider("Hero").setEnabled(true);  // still half inside the platform: keeps falling through
  stepSeconds(1.5);
  // A platform that caught the hero again or pushed it back up would leave it at y = 4.
  EXPECT_NEAR(position("Hero").y, 1, 0.03f) << "landed on the ground below";
}

TEST_F(PlatformsTest, WithoutOneWayThePlatformIsSolidFromBelow) {
  loadPlatform();
  object("Platform").getComponent<ek::PlatformEffector2D>()->useOneWay = false;
  // The same impulse that carries the hero onto the platform when one-way is on, so the flag alone
  // makes the difference.
  body("Hero").addForce({0, 12}, ek::ForceMode2D::Impulse);
  stepSeconds(2);
  EXPECT_NEAR(position("Hero").y, 1, 0.03f) << "bumped its head and fell back";
}

}  // namespace
