// Rigid bodies: falling and resting, impulses, kinematic motion, type switches and
// objects moved by code.

#include "physics_fixture.h"

namespace {

using ektest::PhysicsFixture;
using ek::Vec2;

class BodiesTest : public PhysicsFixture {};

// The first half second checks the fall and the rest checks the landing. The box is 1 high, so
// lying on a surface at y 0 puts its centre at 0.5.
TEST_F(BodiesTest, DynamicBoxFallsOnStaticGroundAndComesToRest) {
  loadObjects({ground(),
               {{"name", "Box"},
                {"position", {0, 4}},
                {"components", {{{"type", "RigidBody2D"}}, {{"type", "BoxCollider2D"}, {"size", {1, 1}}}}}}});
  step();
  stepSeconds(0.5);
  EXPECT_LT(position("Box").y, 3.0f) << "gravity pulls it down";
  stepSeconds(2.5);
  EXPECT_NEAR(position("Box").y, 0.5f, 0.02f) << "rests with its bottom on the ground's top";
  EXPECT_NEAR(position("Box").x, 0.0f, 1e-4f);
  EXPECT_NEAR(body("Box").velocity().length(), 0.0f, 0.01f);

  // A body at rest (asleep) feels a new gravity scale at once.
  body("Box").setGravityScale(-1);
  stepSeconds(0.5);
  EXPECT_GT(position("Box").y, 1.0f);
}

TEST_F(BodiesTest, ImpulseChangesVelocityByImpulseOverMass) {
  struct Case {
    float mass;
    Vec2 impulse;
    Vec2 velocity;
  };
  // The expected velocity is impulse over mass: 12 / 1 is 12, 12 / 2 is 6, and 3 / 0.5 is 6.
  const Case cases[] = {{1, {0, 12}, {0, 12}}, {2, {0, 12}, {0, 6}}, {0.5f, {3, 0}, {6, 0}}};
  for (const Case& c : cases) {
    loadObjects({{{"name", "Hero"},
                  {"position", {0, 10}},
                  {"components",
                   {{{"type", "RigidBody2D"}, {"mass", c.mass}}, {{"type", "CapsuleCollider2D"}, {"size", {0.5, 2}}}}}}});
    ek::RigidBody2D& hero = body("Hero");
    EXPECT_FLOAT_EQ(hero.mass(), c.mass);
    // The velocity is read without a step in between, so the impulse must act at once and gravity
    // has no part in the result.
    hero.addForce(c.impulse, ek::ForceMode2D::Impulse);
    EXPECT_NEAR(hero.velocity().x, c.velocity.x, 1e-4f) << "mass " << c.mass;
    EXPECT_NEAR(hero.velocity().y, c.velocity.y, 1e-4f) << "mass " << c.mass;
  }
  // After one step gravity has taken its share: 12 + g * 0.02 (g from the project).
  loadObjects({{{"name", "Hero"}, {"components", {{{"type", "RigidBody2D"}}, {{"type", "BoxCollider2D"}}}}}});
  body("Hero").addForce({0, 12}, ek::ForceMode2D::Impulse);
  // Steps the physics directly, so that exactly one step of 0.02 s runs, however many a frame
  // would hold.
  world->system<ek::PhysicsWorld>()->fixedStep(*world, 0.02f);
  EXPECT_NEAR(body("Hero").velocity().y, 12 + world->project().gravity.y * 0.02f, 1e-4f);
}

TEST_F(BodiesTest, KinematicBodyMovesAtItsVelocityAndIgnoresGravity) {
  loadObjects({{{"name", "Lift"},
                {"position", {0, 3}},
                {"components",
                 {{{"type", "RigidBody2D"}, {"bodyType", "Kinematic"}, {"velocity", {2, 0}}}, {{"type", "BoxCollider2D"}}}}}});
  // At 2 units a second the lift covers 2 units. A step of 0.02 s is worth 0.04, so the tolerance
  // of 0.05 allows for being one step off.
  stepSeconds(1.0);
  EXPECT_NEAR(position("Lift").x, 2.0f, 0.05f);
  EXPECT_FLOAT_EQ(position("Lift").y, 3.0f);

  // Switched to dynamic it starts to fall; back to kinematic it stops accelerating.
  body("Lift").setIsKinematic(false);
  stepSeconds(0.5);
  EXPECT_LT(position("Lift").y, 2.0f);
  body("Lift").setIsKinematic(true);
  // The body keeps the falling speed it had at the switch. It is compared with itself because what
  // ends is the acceleration, not the motion.
  Vec2 v = body("Lift").velocity();
  stepSeconds(0.2);
  EXPECT_NEAR(body("Lift").velocity().y, v.y, 1e-4f);
}

TEST_F(BodiesTest, ObjectsMovedByCodeTakeTheirBodiesAlong) {
  loadObjects({ground(),
               {{"name", "Box"},
                {"position", {0, 0.5}},
                {"components", {{{"type", "RigidBody2D"}}, {{"type", "BoxCollider2D"}}}}}});
  // Lets the box settle first, so the move is applied to a body already at rest.
  stepSeconds(0.5);
  object("Box").transform().setPosition({10, 5, 0});
  step(2);
  EXPECT_NEAR(position("Box").x, 10, 1e-3f) << "the body was teleported, not pulled back";
  EXPECT_LT(position("Box").y, 5.0f) << "and falls from there";
  // This point is the centre of the box before the move, and it lies above the ground, so a hit
  // could come only from a body left behind.
  EXPECT_EQ(ek::Physics2D::overlapPoint({0, 0.5f}), nullptr) << "nothing is left at the old place";

  // A static collider moved by code moves too.
  object("Ground").transform().setPosition({100, 0, 0});
  step(2);
  EXPECT_NE(ek::Physics2D::overlapPoint({100, 0}), nullptr);
  EXPECT_EQ(ek::Physics2D::overlapPoint({0, -0.5f}), nullptr);
}

TEST_F(BodiesTest, ASceneLoadTakesTheOldBodiesAwayAndKeepsTheSurvivors) {
  loadObjects({ground(),
               {{"name", "Hero"},
                {"position", {0, 1}},
                {"components", {{{"type", "RigidBody2D"}}, {{"type", "BoxCollider2D"}}, {{"type", "ContactLog"}}}}}});
  // Gives the hero time to land, since an exit can be reported only for a contact that has begun.
  stepSeconds(1);
  world->keepAcrossLoads(&object("Hero"));
  // The floor is 1 high and centred at -10.5, so its top is at -10 and the hero, also 1 high,
  // comes to rest at -9.5.
  world->data().addScene("Next", {{"objects", {{{"name", "Floor"}, {"position", {0, -10.5}},
                                                {"components", {{{"type", "BoxCollider2D"}, {"size", {40, 1}}}}}}}}});
  world->loadSceneAsync("Next");
  step();
  EXPECT_EQ(world->find("Ground"), nullptr);
  // The hero outlives the load but the ground does not. The exit still has to arrive once, with
  // the ground's name, in the frame that removes it.
  EXPECT_EQ(log("Hero").count("collisionExit:Ground"), 1u) << "told as the ground went";
  stepSeconds(3);
  EXPECT_NEAR(position("Hero").y, -9.5f, 0.02f) << "fell onto the new scene's floor";
}

TEST_F(BodiesTest, BodiesStayUprightUnlessAllowedToTurn) {
  // A box dropped on its corner onto a slope would topple; frozen it slides upright.
  nlohmann::json slope = {{"name", "Slope"},
                          {"rotation", 30},
                          {"components", {{{"type", "BoxCollider2D"}, {"size", {20, 1}}}}}};
  // Both boxes start tilted by 10 degrees, so the frozen one is expected to keep 10 and not to be
  // turned to 0.
  auto box = [](const char* name, float x, bool freeze) {
    return nlohmann::json{{"name", name},
                          {"position", {x, 4}},
                          {"rotation", 10},
                          {"components", {{{"type", "RigidBody2D"}, {"freezeRotation", freeze}}, {{"type", "BoxCollider2D"}}}}};
  };
  loadObjects({slope, box("Frozen", -2, true), box("Free", 2, false)});
  stepSeconds(2);
  EXPECT_NEAR(object("Frozen").transform().eulerAngles().z, 10, 1e-3f);
  // The absolute difference is used because the box may turn either way.
  EXPECT_GT(std::fabs(object("Free").transform().eulerAngles().z - 10), 1.0f);
}

}  // namespace
