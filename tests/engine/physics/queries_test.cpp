// Ray and overlap queries against layer masks: nearest hits, masks, disabled colliders,
// triggers, rays starting inside a shape, and layer changes that count at once.

#include "physics_fixture.h"

namespace {

using ektest::PhysicsFixture;
using ek::Physics2D;
using ek::Vec2;

class QueriesTest : public PhysicsFixture {
 protected:
  // Three walls to the right of the origin: an enemy at x=2, ground at x=4, ground at x=6.
  void loadWalls() {
    // Each wall is 1 wide, so the faces towards the origin are at x = 1.5, 3.5 and 5.5.
    auto wall = [](const char* name, const char* layer, float x) {
      return nlohmann::json{{"name", name},
                            {"layer", layer},
                            {"position", {x, 0}},
                            {"components", {{{"type", "BoxCollider2D"}, {"size", {1, 4}}}}}};
    };
    loadObjects({wall("Enemy", "Enemy", 2), wall("Near", "Ground", 4), wall("Far", "Ground", 6)});
  }
};

TEST_F(QueriesTest, RaycastFindsTheNearestColliderOfItsMask) {
  loadWalls();
  auto hit = Physics2D::raycast({0, 0}, {1, 0}, 10, layer("Ground"));
  // Stops the test on a miss, because the lines below dereference the hit.
  ASSERT_TRUE(hit);
  EXPECT_EQ(hit->gameObject()->name, "Near") << "the enemy is nearer but on another layer";
  EXPECT_NEAR(hit->point.x, 3.5f, 1e-4f);
  EXPECT_NEAR(hit->distance, 3.5f, 1e-4f);
  // The fraction is the distance over the ray's length: 3.5 / 10 = 0.35.
  EXPECT_NEAR(hit->fraction, 0.35f, 1e-4f);
  EXPECT_NEAR(hit->normal.x, -1, 1e-4f);

  collider("Near").setEnabled(false);
  hit = Physics2D::raycast({0, 0}, {1, 0}, 10, layer("Ground"));
  ASSERT_TRUE(hit);
  EXPECT_EQ(hit->gameObject()->name, "Far") << "disabled colliders are not seen";

  EXPECT_EQ(Physics2D::raycast({0, 0}, {1, 0}, 10, layer("Enemy"))->gameObject()->name, "Enemy");
  // A ray of length 1 ends before the enemy's face at x = 1.5.
  EXPECT_FALSE(Physics2D::raycast({0, 0}, {1, 0}, 1, ek::LayerMask::all())) << "too short";
  EXPECT_FALSE(Physics2D::raycast({0, 0}, {-1, 0}, 10, ek::LayerMask::all())) << "wrong way";
  // A zero direction cannot be normalised; the query answers it with no hit.
  EXPECT_FALSE(Physics2D::raycast({0, 0}, {0, 0}, 10, ek::LayerMask::all())) << "no direction";
}

TEST_F(QueriesTest, RaycastAllListsEveryColliderNearestFirst) {
  loadWalls();
  std::vector<std::string> names;
  // No mask is passed, and walls on both layers are listed. The names are compared as a sequence,
  // so the order counts too.
  for (const auto& hit : Physics2D::raycastAll({0, 0}, {1, 0}, 10)) names.push_back(hit.gameObject()->name);
  EXPECT_EQ(names, (std::vector<std::string>{"Enemy", "Near", "Far"}));
}

TEST_F(QueriesTest, ARayStartingInsideAColliderHitsItAtTheOrigin) {
  loadWalls();
  // The origin is the centre of the near wall, which spans x = 3.5 to 4.5. The hit must be
  // reported right there, not at the far side of that wall or at the next wall's face at 5.5.
  auto hit = Physics2D::raycast({4, 0}, {1, 0}, 10, layer("Ground"));
  ASSERT_TRUE(hit);
  EXPECT_EQ(hit->gameObject()->name, "Near");
  EXPECT_FLOAT_EQ(hit->distance, 0);
  EXPECT_EQ(hit->point, (Vec2{4, 0}));
}

TEST_F(QueriesTest, OverlapsFindCollidersOfTheMaskAndSkipTriggersOnRequest) {
  loadObjects({ground(),
               {{"name", "Zone"},
                {"layer", "Trigger"},
                {"position", {5, 1}},
                {"components", {{{"type", "CircleCollider2D"}, {"radius", 1}, {"isTrigger", true}}}}}});
  // Circle, box and rotated box just touching the ground's top or not.
  EXPECT_EQ(Physics2D::overlapCircle({0, 0.4f}, 0.5f, layer("Ground")), &collider("Ground"));
  // The circle's lowest point is at 0.6 - 0.5 = 0.1, just above the ground. From 0.4 it reached
  // -0.1.
  EXPECT_EQ(Physics2D::overlapCircle({0, 0.6f}, 0.5f, layer("Ground")), nullptr);
  // The size is the full width and height, so the box reaches 0.5 below its centre, to y = -0.05.
  EXPECT_EQ(Physics2D::overlapBox({0, 0.45f}, {1, 1}, 0, layer("Ground")), &collider("Ground"));
  EXPECT_EQ(Physics2D::overlapBox({0, 0.6f}, {1, 1}, 0, layer("Ground")), nullptr);
  // Same centre and size as the miss before it; only the angle, in degrees, differs. The corner
  // now reaches about 0.6 - 0.71 = -0.11.
  EXPECT_EQ(Physics2D::overlapBox({0, 0.6f}, {1, 1}, 45, layer("Ground")), &collider("Ground"))
      << "a box turned 45° reaches 0.71 below its centre";

  EXPECT_EQ(Physics2D::overlapCircle({5, 1}, 0.1f, layer("Trigger")), &collider("Zone"));
  EXPECT_EQ(Physics2D::overlapCircle({5, 1}, 0.1f, layer("Trigger"), ek::QueryTriggers::Ignore), nullptr);
  // The ray points straight down at the zone, whose top is at y = 2. The ground lies on another
  // layer and cannot answer in its place.
  EXPECT_FALSE(Physics2D::raycast({5, 5}, {0, -1}, 10, layer("Trigger"), ek::QueryTriggers::Ignore));
  EXPECT_TRUE(Physics2D::raycast({5, 5}, {0, -1}, 10, layer("Trigger")));

  // The box covers x = 2 to 6 and y = -0.5 to 1.5, so it meets the ground and the zone. The count
  // of 2 includes the trigger, as no option to ignore it is given.
  auto all = Physics2D::overlapBoxAll({4, 0.5f}, {4, 2}, 0, ek::LayerMask::all());
  EXPECT_EQ(all.size(), 2u);
}

TEST_F(QueriesTest, ChangingAnObjectsLayerTakesItOutOfQueriesAtOnce) {
  loadWalls();
  // No step follows before the queries, so the new layer has to reach the collider within setLayer
  // itself.
  object("Near").setLayer(world->project().layer("Default"));
  auto hit = Physics2D::raycast({0, 0}, {1, 0}, 10, layer("Ground"));
  ASSERT_TRUE(hit);
  EXPECT_EQ(hit->gameObject()->name, "Far");
  EXPECT_EQ(Physics2D::overlapPoint({4, 0}, layer("Ground")), nullptr);
  object("Near").setLayer(world->project().layer("Ground"));
  // The way back works at once as well: the same point finds the wall again.
  EXPECT_EQ(Physics2D::overlapPoint({4, 0}, layer("Ground")), &collider("Near"));
}

TEST_F(QueriesTest, AStoredHitForgetsADestroyedCollider) {
  loadWalls();
  auto hit = Physics2D::raycast({0, 0}, {1, 0}, 10);
  ASSERT_TRUE(hit && hit->collider);
  world->destroy(&object("Enemy"));
  step();
  // The stored hit outlives its collider but reads as null once the destroy has gone through. Code
  // that keeps a hit across steps must check it before use.
  EXPECT_EQ(hit->collider.get(), nullptr);
  EXPECT_EQ(hit->gameObject(), nullptr);
  // A fresh ray passes through the place the enemy has left and reaches the next wall.
  EXPECT_EQ(Physics2D::raycast({0, 0}, {1, 0}, 10)->gameObject()->name, "Near");
}

}  // namespace
