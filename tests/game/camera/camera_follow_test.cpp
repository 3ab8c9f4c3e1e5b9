// The camera with the real hero: a jump leaves the view's height alone, standing somewhere higher
// raises it.

#include <gtest/gtest.h>

#include <cmath>

#include "game/camera/camera_controller.h"
#include "game/player/hero_fixture.h"

namespace {

using herotest::json;

class CameraFollowTest : public herotest::HeroFixture {
 protected:
  void SetUp() override {
    json terrain = json::array();
    // The camera comes first, so it is the scene's camera controller.
    terrain.push_back(
        {{"name", "Main Camera"},
         {"tag", "MainCamera"},
         {"position", {0, 3, -120}},
         {"components",
          {{{"type", "Camera"}, {"orthographicSize", 6}}, {{"type", "CameraController"}, {"separation_y", 2}}}}});
    // The room leaves the camera's y free between -4 and 24, so neither the jump nor the block
    // brings the view to a clamp that could hide or fake a movement.
    terrain.push_back(
        {{"name", "Room"},
         {"components",
          {{{"type", "AreaManager"},
            {"targetMask", {"Player"}},
            {"boundaryData",
             {{"boundaryX", {{"min", -30}, {"max", 30}}}, {"boundaryY", {{"min", -10}, {"max", 30}}}}}}}}});
    terrain.push_back(herotest::flatGround());
    terrain.push_back(herotest::box("Block", "Ground", {10, 1.5f}, {4, 3}));  // its top at y = 3
    loadFloor(terrain);
    camera = CameraController::instance();
    ASSERT_NE(camera, nullptr);
    // Gives the hero and the camera time to come to rest; the tests take their starting height
    // right after this.
    stepSeconds(2);
  }
  float cameraY() const { return camera->transform().position().y; }
  CameraController* camera = nullptr;
};

TEST_F(CameraFollowTest, AJumpDoesNotMoveTheViewUpAndDown) {
  float standing = cameraY();
  EXPECT_NEAR(standing, position().y + 2, 0.05);
  tap("Jump");
  float highest = position().y, furthest = 0;
  ASSERT_TRUE(stepUntil(
      [&] {
        highest = std::max(highest, position().y);
        furthest = std::max(furthest, std::fabs(cameraY() - standing));
        // Being on the ground is already true before take-off. Only together with a recorded peak
        // more than 1 above the present height does it mean that the jump is over.
        return hero->playerIsOnGround && highest > position().y + 1;
      },
      3));
  EXPECT_GT(highest - position().y, 1) << "the hero did jump";
  EXPECT_LT(furthest, 0.05);
}

TEST_F(CameraFollowTest, StandingOnHigherGroundRaisesTheView) {
  float before = cameraY();
  // The block's top is at 3, so the hero falls about 2 units and is still in the air 0.1 s later.
  // The view must wait for the landing.
  hero->UpdatePosition(10, 5);  // above the block; it drops onto it
  stepSeconds(0.1);
  EXPECT_NEAR(cameraY(), before, 0.05) << "not while falling";
  ASSERT_TRUE(stepUntilLanded());
  stepSeconds(2);
  EXPECT_NEAR(cameraY(), position().y + 2, 0.05);
  // The hero ends 3 higher than he began, so a rise of more than 2.5 shows that the view went up
  // with him.
  EXPECT_GT(cameraY() - before, 2.5);
}

}  // namespace
