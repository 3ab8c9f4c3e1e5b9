// CameraController: follows the hero with a lead, pans to a point for a door and comes back.

#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/world.h"
#include "game/camera/camera_controller.h"
#include "support/world_fixture.h"

namespace {

class CameraControllerTest : public ektest::WorldFixture {
 protected:
  CameraControllerTest() {
    loadScene("Cam", {{"objects",
                       {{{"name", "Hero"}, {"tag", "Player"}, {"position", {3, 1}}},
                        {{"name", "Main Camera"},
                         {"position", {0, 0, -120}},
                         {"components", {{{"type", "CameraController"}, {"separation_y", 1.5}, {"targetTransform", "/Hero"}}}}}}}});
    hero = world->find("Hero");
    camera = CameraController::instance();
  }
  ek::Vec3 cameraAt() const { return camera->transform().position(); }
  ek::GameObject* hero;
  CameraController* camera;
};

TEST_F(CameraControllerTest, JumpsToTheHeroThenSettlesAheadOfItOnTheFacingSide) {
  ASSERT_NE(camera, nullptr);
  stepSeconds(0.12);
  EXPECT_NEAR(cameraAt().x, 3, 0.3);
  stepSeconds(2);
  EXPECT_NEAR(cameraAt().x, 3 + 2, 0.05);
  EXPECT_NEAR(cameraAt().y, 1 + 1.5, 0.05);
  EXPECT_NEAR(cameraAt().z, -120, 1e-3);

  hero->transform().setLocalEulerAngles({0, 180, 0});  // turns left: the lead flips
  stepSeconds(2);
  EXPECT_NEAR(cameraAt().x, 3 - 2, 0.05);
}

TEST_F(CameraControllerTest, APanTakesTheCameraToTheDoorAndStopMoveCameraHandsItBack) {
  stepSeconds(2);
  ek::RoutineRef pan = camera->startRoutine(camera->StartMoveCameraToTarget(12, 4));
  stepSeconds(0.2);
  EXPECT_TRUE(camera->movingCamera);
  EXPECT_TRUE(pan.running());
  stepSeconds(3);
  EXPECT_FALSE(pan.running());
  EXPECT_LE(std::fabs(cameraAt().x - 12), CameraController::kPanArrivalDistance);

  // Still held at the door after the pan ended, until handed back.
  stepSeconds(1);
  EXPECT_LE(std::fabs(cameraAt().x - 12), 0.2);
  camera->StopMoveCamera();
  stepSeconds(3);
  EXPECT_NEAR(cameraAt().x, 5, 0.05);
}

}  // namespace
