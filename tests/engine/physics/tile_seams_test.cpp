// Floors built of separate tiles: a box pushed along them slides over every seam at full
// speed (Box2D alone lets its corner catch on the next tile now and then), yet still stops
// at a real wall of the same tiles.

#include "physics_fixture.h"

namespace {

using ektest::PhysicsFixture;

/// Sets its body's horizontal speed before every step, as a walking enemy does.
class SeamWalker : public ek::Component {
  EK_COMPONENT(SeamWalker)

 public:
  float speed = 3;
  void fixedUpdate() override {
    auto* body = gameObject().getComponent<ek::RigidBody2D>();
    body->setVelocity({speed, body->velocity().y});
  }
};

class TileSeamsTest : public PhysicsFixture, public ::testing::WithParamInterface<float> {
 protected:
  TileSeamsTest() { world->registry().add<SeamWalker>(); }

  /// A row of 1×1 tiles with tops at y = 0 from x = 0 to 40, a wall two tiles high at x = 40,
  /// and a frictionless box walker starting at `x` just above the floor.
  void loadTiles(float x) {
    nlohmann::json objects = nlohmann::json::array();
    auto tile = [&](int tx, int ty) {
      objects.push_back({{"name", "Tile"},
                         {"layer", "Ground"},
                         {"position", {tx + 0.5, ty + 0.5}},
                         {"components", {{{"type", "BoxCollider2D"}}}}});
    };
    for (int tx = 0; tx < 40; ++tx) tile(tx, -1);
    tile(40, 0);
    tile(40, 1);
    objects.push_back({{"name", "Walker"},
                       {"layer", "Enemy"},
                       {"position", {x, 0.8 + 1.0 / 32}},
                       {"components",
                        {{{"type", "RigidBody2D"}}, {{"type", "BoxCollider2D"}, {"size", {0.8, 1.6}}, {"friction", 0}},
                         {{"type", "SeamWalker"}}}}});
    loadObjects(objects);
  }
};

TEST_P(TileSeamsTest, ABoxSlidesOverEverySeamAndStopsAtTheWall) {
  loadTiles(GetParam());
  // 3 units/s for 10 s would go 30 units: anything less is a snag.
  float start = position("Walker").x;
  stepSeconds(10);
  EXPECT_NEAR(position("Walker").x - start, 30.0f, 0.1f);
  stepSeconds(5);
  EXPECT_NEAR(position("Walker").x, 40.0f - 0.4f, 0.02f) << "the wall stops it";
  EXPECT_NEAR(position("Walker").y, 0.8f, 0.02f) << "and it never left the floor";
}

// Seams catch at particular sub-step alignments: several starting points between tiles.
INSTANTIATE_TEST_SUITE_P(StartOffsets, TileSeamsTest, ::testing::Values(1.5f, 1.51f, 1.523f, 1.537f, 1.55f, 1.561f, 1.579f));

}  // namespace
