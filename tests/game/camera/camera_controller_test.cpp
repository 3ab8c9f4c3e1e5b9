// CameraController inside the boundary of an area: the lead, the clamps of wide, exact and narrow
// boundaries, no movement without a boundary, scripted moves, and the shakes.

#include "game/camera/camera_controller.h"

#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/world.h"
#include "game/flow/game_manager.h"
#include "support/world_fixture.h"

namespace {

using nlohmann::json;

// The view is 12 tall (orthographicSize 6) and 12 × 16 / 9 wide.
constexpr float kViewHalfWidth = 6.0f * 640 / 360;

/// An area around the origin spanning [xMin, xMax] × [yMin, yMax] that the "Player" layer
/// activates.
json area(const std::string& name, float xMin, float xMax, float yMin, float yMax, bool frozen = false,
          ek::Vec2 at = {}) {
  // The limits are passed on as given and are not shifted by `at`, which sets only the object's
  // own position.
  json boundary = {{"boundaryX", {{"min", xMin}, {"max", xMax}}}, {"boundaryY", {{"min", yMin}, {"max", yMax}}}};
  json manager = {
      {"type", "AreaManager"}, {"freezeCamera", frozen}, {"targetMask", {"Player"}}, {"boundaryData", boundary}};
  return {{"name", name}, {"position", {at.x, at.y}}, {"components", json::array({manager})}};
}

class CameraControllerTest : public ektest::WorldFixture {
 protected:
  /// A stand-in hero (a body on the "Player" layer) at `heroAt`, a camera with a lead of 1.5 up,
  /// and the given areas.
  void load(json areas, ek::Vec2 heroAt = {3, 1}, const std::string& platform = "PC") {
    json objects = std::move(areas);
    // With `getRuntimePlatform` off, `platformId` comes from the test, so the shake cases can ask
    // for Android or PC on whatever machine runs them.
    objects.push_back({{"name", "GameManager"},
                       {"template", "Game/GameManager"},
                       {"fields", {{"GameManager", {{"getRuntimePlatform", false}, {"platformId", platform}}}}}});
    objects.push_back(
        {{"name", "Hero"},
         {"tag", "Player"},
         {"layer", "Player"},
         {"position", {heroAt.x, heroAt.y}},
         {"components",
          {{{"type", "RigidBody2D"}, {"bodyType", "Kinematic"}}, {{"type", "BoxCollider2D"}, {"size", {1, 1.8}}}}}});
    objects.push_back({{"name", "Main Camera"},
                       {"tag", "MainCamera"},
                       {"position", {0, 0, -120}},
                       {"components",
                        {{{"type", "Camera"}, {"orthographicSize", 6}},
                         {{"type", "CameraController"}, {"separation_y", 1.5}, {"targetTransform", "/Hero"}}}}});
    // The areas stand first in the list and the hero and the camera after them. The camera names
    // its target by the path "/Hero", so the hero's name here and in that path must stay the same.
    loadScene("Cam", {{"objects", objects}});
    GameManager::instance()->gameState = GameState::InGame;
    hero = world->find("Hero");
    camera = CameraController::instance();
    // ASSERT macros need a function that returns void, which is why the camera and the hero are
    // handed to the tests through members and not as a result.
    ASSERT_NE(camera, nullptr);
  }
  ek::Vec3 cameraAt() const { return camera->transform().position(); }
  // A jump in one go that keeps the height and gives the body no speed, so the hero can cross from
  // one area to another between two steps.
  void moveHero(float x) { hero->transform().setPosition({x, hero->transform().position().y, 0}); }
  // Facing is a half turn about the vertical axis, not a negative scale; the lead goes to the side
  // the hero faces.
  void faceLeft(bool left) { hero->transform().setLocalEulerAngles({0, left ? 180.0f : 0.0f, 0}); }

  ek::GameObject* hero = nullptr;
  CameraController* camera = nullptr;
};

// The room leaves the camera's x free between -40 + 10.67 = -29.33 and 29.33, and its y between -4
// and 14. The expected points (5, 2.5) and (1, 2.5) lie well inside, so this shows the lead of 2
// and the smoothing without any clamp.
TEST_F(CameraControllerTest, InAWideAreaItSettlesAheadOfTheHeroAndTurningMovesItByFourSmoothly) {
  load(json::array({area("Room", -40, 40, -10, 20)}));
  stepSeconds(0.12);
  EXPECT_NEAR(cameraAt().x, 3, 0.5) << "the first jump onto the hero (from 0)";
  stepSeconds(2);
  EXPECT_NEAR(cameraAt().x, 3 + 2, 0.05);
  EXPECT_NEAR(cameraAt().y, 1 + 1.5, 0.05);
  EXPECT_NEAR(cameraAt().z, -120, 1e-3);

  faceLeft(true);
  step();
  // `targetPosition` is the unsmoothed goal: it goes from 3 + 2 = 5 to 3 - 2 = 1 within the one
  // step after the turn, while the camera itself follows later.
  EXPECT_FLOAT_EQ(camera->targetPosition.x, 3 - 2) << "the target moves by 4 at once";
  stepSeconds(0.15);
  // On the way from 5 to 1. The lower bound rules out a cut straight to 1, the upper one a camera
  // that has not set off yet.
  float halfway = cameraAt().x;
  EXPECT_GT(halfway, 1.5) << "smoothed, not a cut";
  EXPECT_LT(halfway, 4.5);
  stepSeconds(0.85);
  EXPECT_NEAR(cameraAt().x, 1, 0.05) << "there within about a second";
}

struct PinCase {
  const char* what;
  float halfWidth;  // of the area
  bool facesLeft;
  float expectedX;
};
// WithParamInterface is used instead of TestWithParam because the fixture already brings in
// testing::Test, and a second copy of that base would make the class ambiguous.
class CameraPinTest : public CameraControllerTest, public ::testing::WithParamInterface<PinCase> {};

// The limits for the camera's x are -halfWidth + 10.67 and halfWidth - 10.67. An exact area makes
// both 0. A narrower one makes them cross, and then the facing decides which limit wins: the low
// one to the left, the high one to the right.
TEST_P(CameraPinTest, BoundariesAsWideAsOrNarrowerThanTheViewPinTheCamera) {
  const PinCase& c = GetParam();
  load(json::array({area("Room", -c.halfWidth, c.halfWidth, -10, 20)}), {4, 1});
  faceLeft(c.facesLeft);
  stepSeconds(2);
  EXPECT_NEAR(cameraAt().x, c.expectedX, 0.02);
  // Both 4 and -3 lie inside even the narrowest room (±7.67), so the hero never leaves the area
  // and a changed x could only come from following him.
  moveHero(-3);  // wherever the hero goes
  // No step runs between the two turns, so the next update finds the same facing as before and the
  // expected side stays the same.
  faceLeft(!c.facesLeft);
  faceLeft(c.facesLeft);
  stepSeconds(2);
  EXPECT_NEAR(cameraAt().x, c.expectedX, 0.02);
}

// 10.67 - 3 = 7.67 to each side, which puts the low limit at -7.67 + 10.67 = 3 and the high one at
// 7.67 - 10.67 = -3.
constexpr float kNarrow = kViewHalfWidth - 3;
INSTANTIATE_TEST_SUITE_P(Boundaries, CameraPinTest,
                         ::testing::Values(PinCase{"exact, facing right", kViewHalfWidth, false, 0},
                                           PinCase{"exact, facing left", kViewHalfWidth, true, 0},
                                           // the low limit is 3, the high one -3
                                           PinCase{"narrow, facing left", kNarrow, true, 3},
                                           PinCase{"narrow, facing right", kNarrow, false, -3}));

// The first jump lands on the hero's own x of 3 with no lead added. After that a camera without a
// boundary ignores him, even when he goes 9 units away.
TEST_F(CameraControllerTest, WithoutAnyAreaTheCameraStaysWhereItFirstJumped) {
  load(json::array());
  stepSeconds(0.5);
  ek::Vec3 first = cameraAt();
  EXPECT_NEAR(first.x, 3, 1e-3);
  moveHero(12);
  stepSeconds(2);
  // Compared exactly, without a tolerance, since the camera must not drift at all here.
  EXPECT_EQ(cameraAt(), first);
  EXPECT_EQ(camera->boundaryData, nullptr);
}

// Following would put the camera at 6 + 2 = 8, and at 14 + 2 = 16 after the move. Both are far
// outside the 0.24 allowed around the centre (10, 4), so the test tells holding from following.
TEST_F(CameraControllerTest, AFrozenAreaHoldsTheCameraOnItsCentre) {
  load(json::array({area("Hall", -20, 20, -10, 20, true, {10, 4})}), {6, 1});
  stepSeconds(2);
  EXPECT_NEAR(cameraAt().x, 10, CameraController::kLead);
  EXPECT_LE(std::fabs(cameraAt().x - 10), 0.24 + 1e-3);
  EXPECT_LE(std::fabs(cameraAt().y - 4), 0.24 + 1e-3);
  moveHero(14);
  stepSeconds(1);
  EXPECT_LE(std::fabs(cameraAt().x - 10), 0.24 + 1e-3) << "the hero's moves do not take it along";
  // The scene set the hero as the target; the frozen area has put its own object in his place,
  // which is why his moves no longer count.
  EXPECT_EQ(camera->targetTransform.get(), world->find("Hall"));
}

// In the west room the goal -10 + 2 = -8 is cut to 0 - 10.67 = -10.67. In the east room the goal 5
// + 2 = 7 is raised to 0 + 10.67 = 10.67.
TEST_F(CameraControllerTest, WalkingIntoTheNextAreaHandsItsBoundaryOver) {
  load(json::array({area("West", -30, 0, -10, 20), area("East", 0, 30, -10, 20)}), {-10, 1});
  stepSeconds(2);
  // The rooms share the edge x = 0, so a maximum of 0 identifies the west boundary and, further
  // down, a minimum of 0 the east one.
  EXPECT_NEAR(camera->boundaryData->boundaryX.max, 0, 1e-4);
  EXPECT_LE(cameraAt().x, -kViewHalfWidth + 1e-3) << "the view ends at the west room's edge";
  moveHero(5);
  stepSeconds(2);
  EXPECT_NEAR(camera->boundaryData->boundaryX.min, 0, 1e-4);
  EXPECT_NEAR(cameraAt().x, kViewHalfWidth, 0.05) << "held inside the east room";
}

struct PlatformShakeCase {
  const char* platform;
  double seconds;
  float amplitude;
};
class CameraShakeTest : public CameraControllerTest, public ::testing::WithParamInterface<PlatformShakeCase> {};

TEST_P(CameraShakeTest, AHeavyShakeLastsOneSecondOnAndroidAndFourTenthsOnPc) {
  load(json::array({area("Room", -40, 40, -10, 20)}), {3, 1}, GetParam().platform);
  stepSeconds(2);
  // Taken after two seconds of settling, so that what is measured from here on is the shake and
  // not the approach to the hero.
  float restY = cameraAt().y;
  camera->ShakeVerticalCameraHeavy();
  double started = world->clock().time();
  float furthest = 0, strongest = 0;
  // The predicate also does the sampling: it records both peaks before it reports whether the
  // shake is over, so the last sample counts too.
  ASSERT_TRUE(stepUntil(
      [&] {
        furthest = std::max(furthest, std::fabs(cameraAt().y - restY));
        strongest = std::max(strongest, std::fabs(camera->shakeVector.y));
        return !camera->cameraIsShaking;
      },
      3));
  EXPECT_NEAR(world->clock().time() - started, GetParam().seconds, 0.02);
  EXPECT_NEAR(strongest, GetParam().amplitude, 0.1 * GetParam().amplitude);
  EXPECT_GT(furthest, 0.03) << "the view moves up and down (smoothed)";
  // The offset must return to exactly zero, or the camera would stay displaced after the shake.
  EXPECT_EQ(camera->shakeVector, ek::Vec3{});
  EXPECT_FLOAT_EQ(camera->shakeFactor.x, 0) << "vertical only";
}

// The platform becomes part of the test's name, so it must be unique and made of letters, digits
// or underscores.
INSTANTIATE_TEST_SUITE_P(Platforms, CameraShakeTest,
                         ::testing::Values(PlatformShakeCase{"Android", 1.0, 4}, PlatformShakeCase{"PC", 0.4, 3}),
                         [](const auto& info) { return std::string(info.param.platform); });

// The pan asks for the point (12, 40), but the room ends at y = 20 and the view reaches 6 up, so
// the camera may rise to 14 at most. That is why arrival is checked on x alone.
TEST_F(CameraControllerTest, ADoorPanTakesTheCameraOverUntilStopMoveCameraHandsItBack) {
  load(json::array({area("Room", -40, 40, -10, 20)}));
  stepSeconds(2);
  ek::RoutineRef pan = camera->startRoutine(camera->StartMoveCameraToTarget(12, 40));
  stepSeconds(0.2);
  EXPECT_TRUE(camera->movingCamera);
  EXPECT_TRUE(pan.running());
  stepSeconds(3);
  EXPECT_FALSE(pan.running());
  EXPECT_LE(std::fabs(cameraAt().x - 12), CameraController::kPanArrivalDistance);
  EXPECT_LE(cameraAt().y, 20 - 6 + 1e-3) << "the pan's height stays inside the boundary";

  // Still held at the door after the pan ended, until handed back.
  stepSeconds(1);
  EXPECT_LE(std::fabs(cameraAt().x - 12), 0.2);
  camera->StopMoveCamera();
  stepSeconds(3);
  // The hero has stood at 3 all along, so following again means 3 + 2 = 5.
  EXPECT_NEAR(cameraAt().x, 5, 0.05);
}

TEST_F(CameraControllerTest, AFreeMoveEndsCloseToItsPointOnBothAxes) {
  load(json::array());
  stepSeconds(0.5);
  ek::RoutineRef move = camera->startRoutine(camera->StartMoveCameraToTargetFree(-6, 5));
  ASSERT_TRUE(stepUntil([&] { return !move.running(); }, 10));
  // Measured as a distance in the plane: with no boundary to hold the height back, y has to arrive
  // as well as x.
  EXPECT_LE(ek::Vec2::distance(cameraAt().xy(), {-6, 5}), CameraController::kPanArrivalDistance);
  // The clock also counts the half second stepped before the move, so the move itself takes more
  // than about 1.5 s.
  EXPECT_GT(world->clock().time(), 2) << "slower than a door pan";
}

}  // namespace
