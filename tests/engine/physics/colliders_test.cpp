// Colliders on child objects: they ride on the parent's body, keep their own layer and tag,
// mirror with the parent's facing and follow moves under the parent; bodies added or
// removed at run time take colliders over or hand them back; terrain shapes from data.

#include "engine/physics/polygon_collider_2d.h"
#include "physics_fixture.h"

namespace {

using ektest::PhysicsFixture;
using ek::Physics2D;
using ek::Vec2;

class CollidersTest : public PhysicsFixture {
 protected:
  // A hero with a sword hit zone (child trigger on its own layer) one unit in front of it.
  void loadHero() {
    loadObjects({{{"name", "Hero"},
                  {"layer", "Player"},
                  {"tag", "Player"},
                  {"position", {10, 5}},
                  {"components",
                   {{{"type", "RigidBody2D"}, {"gravityScale", 0}}, {{"type", "CapsuleCollider2D"}, {"size", {0.5, 2}}}}},
                  {"children",
                   {{{"name", "HitZone"},
                     {"layer", "PlayerWeapon"},
                     {"position", {1, 0}},
                     {"components", {{{"type", "BoxCollider2D"}, {"size", {0.8, 0.5}}, {"isTrigger", true}, {"offset", {0.2, 0}}}}}}}}}});
  }
};

TEST_F(CollidersTest, AChildColliderRidesOnItsParentsBodyWithItsOwnLayerAndTag) {
  loadHero();
  ek::Collider2D& zone = collider("HitZone");
  EXPECT_EQ(zone.attachedRigidbody(), &body("Hero"));
  EXPECT_EQ(body("Hero").attachedColliders().size(), 2u);
  ek::Collider2D* found = Physics2D::overlapPoint({11.2f, 5}, layer("PlayerWeapon"));
  ASSERT_EQ(found, &zone);
  EXPECT_EQ(found->gameObject().tag, "Untagged") << "its own object's tag, not the hero's";
  EXPECT_EQ(Physics2D::overlapPoint({11.2f, 5}, layer("Player")), nullptr);

  body("Hero").setVelocity({2, 0});
  stepSeconds(1);
  EXPECT_NEAR(zone.bounds().center().x, position("Hero").x + 1.2f, 1e-3f) << "moves with the body";
}

TEST_F(CollidersTest, AChildHitZoneIsOnTheLeftAfterItsParentTurnsAround) {
  loadHero();
  object("Hero").transform().setLocalEulerAngles({0, 180, 0});
  step(2);
  ek::Bounds2D zone = collider("HitZone").bounds();
  EXPECT_NEAR(zone.center().x, 10 - 1.2f, 1e-3f) << "child position and offset both mirrored";
  EXPECT_NEAR(zone.size().x, 0.8f, 0.03f);
  EXPECT_EQ(Physics2D::overlapPoint({8.8f, 5}, layer("PlayerWeapon")), &collider("HitZone"));
  EXPECT_EQ(Physics2D::overlapPoint({11.2f, 5}, layer("PlayerWeapon")), nullptr);
  EXPECT_FLOAT_EQ(object("Hero").transform().eulerAngles().y, 180) << "the body keeps the object's facing";

  // Moving the child under the body and turning back are followed as well.
  object("HitZone").transform().setLocalPosition({2, 0, 0});
  object("Hero").transform().setLocalEulerAngles({0, 0, 0});
  step(2);
  EXPECT_NEAR(collider("HitZone").bounds().center().x, 12.2f, 1e-3f);
}

TEST_F(CollidersTest, BodiesAddedAndRemovedAtRunTimeTakeOverAndHandBackColliders) {
  ek::GameObject* crate = world->createObject("Crate");
  crate->transform().setPosition({0, 5, 0});
  crate->addComponent<ek::BoxCollider2D>();
  EXPECT_EQ(crate->getComponent<ek::BoxCollider2D>()->attachedRigidbody(), nullptr) << "static on its own";
  auto* body = crate->addComponent<ek::RigidBody2D>();
  EXPECT_EQ(crate->getComponent<ek::BoxCollider2D>()->attachedRigidbody(), body);
  stepSeconds(0.5);
  EXPECT_LT(crate->transform().position().y, 4.5f) << "falls now";

  world->destroy(body);
  step();
  float y = crate->transform().position().y;
  EXPECT_EQ(crate->getComponent<ek::BoxCollider2D>()->attachedRigidbody(), nullptr);
  stepSeconds(0.5);
  EXPECT_FLOAT_EQ(crate->transform().position().y, y) << "static again";
  EXPECT_NE(Physics2D::overlapPoint({0, y}), nullptr);
}

TEST_F(CollidersTest, AReparentedChildColliderFollowsItsNewBody) {
  loadHero();
  ek::GameObject& zone = object("HitZone");
  zone.transform().setParent(nullptr);  // dropped: a static collider where it was
  step(2);
  EXPECT_EQ(collider("HitZone").attachedRigidbody(), nullptr);
  EXPECT_EQ(body("Hero").attachedColliders().size(), 1u);
  body("Hero").setVelocity({3, 0});
  step(10);
  EXPECT_EQ(Physics2D::overlapPoint({11.2f, 5}, layer("PlayerWeapon")), &collider("HitZone")) << "stayed behind";

  zone.transform().setParent(&object("Hero").transform(), false);  // picked up again
  zone.transform().setLocalPosition({1, 0, 0});
  step(2);
  EXPECT_EQ(collider("HitZone").attachedRigidbody(), &body("Hero"));
  EXPECT_NEAR(collider("HitZone").bounds().center().x, position("Hero").x + 1.2f, 0.06f);
}

TEST_F(CollidersTest, TerrainFromPolygonsAndEdgesHoldsBodies) {
  // A concave U of solid ground and a steep edge line; a ball dropped on each comes to rest.
  loadObjects({{{"name", "Valley"},
                {"layer", "Ground"},
                {"components",
                 {{{"type", "PolygonCollider2D"},
                   {"points", {{-3, -1}, {3, -1}, {3, 2}, {2, 2}, {2, 0}, {-2, 0}, {-2, 2}, {-3, 2}}}}}}},
               {{"name", "Ramp"},
                {"position", {10, 0}},
                {"components", {{{"type", "EdgeCollider2D"}, {"points", {{-3, 3}, {0, 0}, {3, 0}}}}}}},
               {{"name", "BallA"},  // the body listed after its collider: the collider still rides on it
                {"position", {0, 3}},
                {"components", {{{"type", "CircleCollider2D"}, {"radius", 0.5}}, {{"type", "RigidBody2D"}}}}},
               {{"name", "BallB"},
                {"position", {8, 4.5}},
                {"components", {{{"type", "RigidBody2D"}}, {{"type", "CircleCollider2D"}, {"radius", 0.5}}}}}});
  EXPECT_EQ(Physics2D::overlapPoint({0, -0.5f}), &collider("Valley")) << "the floor is solid";
  EXPECT_EQ(Physics2D::overlapPoint({0, 1}), nullptr) << "the notch is empty";
  EXPECT_EQ(Physics2D::overlapPoint({2.5f, 1.5f}), &collider("Valley")) << "the walls are solid";
  EXPECT_EQ(collider("BallA").attachedRigidbody(), &body("BallA"));
  stepSeconds(4);
  EXPECT_NEAR(position("BallA").y, 0.5f, 0.03f);
  EXPECT_NEAR(position("BallB").y, 0.5f, 0.05f) << "slid down the ramp onto the flat";
  EXPECT_GT(position("BallB").x, 10.0f);
}

TEST_F(CollidersTest, BadShapesGiveNoShapeInsteadOfFailing) {
  loadObjects({{{"name", "Flat"}, {"components", {{{"type", "BoxCollider2D"}, {"size", {0, 1}}}}}},
               {{"name", "Line"}, {"components", {{{"type", "PolygonCollider2D"}, {"points", {{0, 0}, {1, 1}, {2, 2}}}}}}}});
  step(2);
  EXPECT_FALSE(collider("Flat").isInSimulation());
  EXPECT_FALSE(collider("Line").isInSimulation());
  object("Flat").getComponent<ek::BoxCollider2D>()->setSize({1, 1});
  EXPECT_TRUE(collider("Flat").isInSimulation());
}

}  // namespace
