// The camera in the running game: on every kind of floor the hero's area keeps the view inside
// the floor, the view leads the walking hero and does not bob with its jumps, a room door pans
// the camera over and hands it to the next room's area, the title moves it freely onto its
// stage, and the game over flashes the view and shakes it for as long as the platform's heavy
// shake lasts.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "engine/core/world.h"
#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"
#include "game/camera/area_manager.h"
#include "game/camera/camera_controller.h"
#include "game/camera/explosion_flash.h"
#include "game/flow/game_manager.h"
#include "game/flow/room_door.h"
#include "game/player/player_controller.h"
#include "game/ui/main_screen_controller.h"
#include "support/game_run.h"
#include "support/picture.h"

namespace {

constexpr float kEdgeSlack = 0.05f;  // units the smoothing may still lag behind a clamp

ek::Vec2 cameraAt() { return CameraController::instance()->transform().position().xy(); }
ek::Vec2 heroAt() { return PlayerController::instance()->transform().position().xy(); }

/// Where the camera heads: the lead on the facing side, held inside the limits of the boundary.
float expectedCameraX(const CameraController& camera, float heroX, float lead) {
  // With limits 0 to 6 and a lead of 2, a hero at 3 gives 5, while a hero at 5 gives 6, not 7.
  // std::clamp needs the lower limit not to exceed the upper one.
  return std::clamp(heroX + lead, camera.minLimitClampX, camera.maxLimitClampX);
}

void expectViewInside(const BoundaryData& boundary) {
  // Measures the edges of the view itself rather than the camera's centre, so a wrong view size
  // shows up even when the centre keeps to its own limits.
  ek::Rect view = ek::Camera::main()->viewRect();
  EXPECT_GE(view.min.x, boundary.boundaryX.min - kEdgeSlack);
  EXPECT_LE(view.max.x, boundary.boundaryX.max + kEdgeSlack);
  EXPECT_GE(view.min.y, boundary.boundaryY.min - kEdgeSlack);
  EXPECT_LE(view.max.y, boundary.boundaryY.max + kEdgeSlack);
}

class CameraOnFloorTest : public ::testing::TestWithParam<const char*> {};

TEST_P(CameraOnFloorTest, TheHerosAreaKeepsTheViewInsideTheFloor) {
  ektest::GameRun run;
  run.start(GetParam());
  // The follow is smoothed, so the camera needs time to settle before its position can be held to
  // kEdgeSlack.
  run.seconds(2);
  CameraController* camera = CameraController::instance();
  ASSERT_NE(camera, nullptr);
  ASSERT_NE(camera->boundaryData, nullptr) << "no camera area holds the hero where it starts";
  expectViewInside(*camera->boundaryData);
  // The lead is read from the camera, so this checks that the camera gets where its current lead
  // calls for, not how large that lead is. The walking test below pins the size to kLead.
  EXPECT_NEAR(cameraAt().x, expectedCameraX(*camera, heroAt().x, camera->separation_x), kEdgeSlack);
}

// The last argument names each case after its scene instead of a running number; googletest wants
// these names unique and made of letters and digits.
INSTANTIATE_TEST_SUITE_P(Floors, CameraOnFloorTest,
                         ::testing::Values("Floor1", "Floor2", "Floor3", "Floor4", "Floor5", "Floor6", "Floor120",
                                           "Floor243", "TrainingFloor", "ClimbFloor"),
                         [](const auto& info) { return std::string(info.param); });

/// A floor on which nothing can hurt the hero, so that the camera alone is watched.
class CameraRunTest : public ::testing::Test {
 protected:
  void start(const std::string& floor) {
    run.start(floor);
    run.frames(1);
    hero = PlayerController::instance();
    camera = CameraController::instance();
    ASSERT_TRUE(hero && camera);
    hero->godMode = true;
  }
  ektest::GameRun run;
  // Both are null until start() has run, and the fixture does not own them.
  PlayerController* hero = nullptr;
  CameraController* camera = nullptr;
};

TEST_F(CameraRunTest, OnFloor1TheViewLeadsTheWalkingHeroAndStaysLevelThroughAJump) {
  start("Floor1");
  run.axis("Horizontal", 1);
  run.seconds(1.2);
  run.axis("Horizontal", 0);
  // Standing still lets the smoothed view catch up, and gives the jump below a resting height to
  // be measured against.
  run.seconds(1.5);
  ASSERT_TRUE(hero->playerIsOnGround);
  // If the two limits met, the clamp would give the same x wherever the hero stood, and the check
  // of the lead would prove nothing.
  ASSERT_GT(camera->maxLimitClampX - camera->minLimitClampX, 1) << "Floor1 is wider than the view";
  EXPECT_NEAR(cameraAt().x, expectedCameraX(*camera, heroAt().x, CameraController::kLead), kEdgeSlack)
      << "two units ahead of the hero, inside the floor";

  float standingY = cameraAt().y, groundY = heroAt().y, highest = groundY;
  // The button stays down across two frames so that the game can see it held before it is let go.
  run.press("Jump");
  run.frames(2);
  run.release("Jump");
  float furthest = 0;
  for (int frame = 0; frame < 90; ++frame) {
    run.frames();
    highest = std::max(highest, heroAt().y);
    furthest = std::max(furthest, std::fabs(cameraAt().y - standingY));
  }
  // This gives the next check its meaning: the view would also stay level if the hero had never
  // left the ground.
  EXPECT_GT(highest - groundY, 1) << "the hero jumped";
  EXPECT_LT(furthest, 0.01f) << "the view does not follow the jump up and down";
}

TEST_F(CameraRunTest, Floor3sRoomDoorPansTheCameraOverAndTheEastRoomTakesIt) {
  start("Floor3");
  auto* door = run.world->find("RoomDoor")->getComponent<RoomDoor>();
  auto* east = run.world->find("EastRoomArea")->getComponent<AreaManager>();
  ASSERT_TRUE(door && east);
  float doorX = door->transform().position().x;
  // Placed short of the door at its present height; the second that follows lets the camera catch
  // up with the sudden move before the walk begins.
  hero->UpdatePosition(doorX - 3, heroAt().y);
  run.seconds(1);
  run.axis("Horizontal", 1);

  bool panned = false;
  float closest = 1e9f;
  // Runs on while no pan has been seen and while one is under way, and stops on the first frame
  // after it ends, or after 600 frames.
  for (int frame = 0; frame < 600 && !(panned && !camera->movingCamera); ++frame) {
    run.frames();
    // The distance is sampled during the pan alone, so a camera that merely follows the hero past
    // the door cannot pass for one that panned to it.
    if (camera->movingCamera) {
      panned = true;
      closest = std::min(closest, std::fabs(cameraAt().x - doorX));
    }
  }
  ASSERT_TRUE(panned) << "the door never took the camera";
  EXPECT_LE(closest, CameraController::kPanArrivalDistance + 1e-3f) << "the pan reaches the door";
  EXPECT_FALSE(camera->movingCamera) << "handed back to following";

  // The axis is still held from before the loop, so the hero keeps walking through the door during
  // these two seconds.
  run.seconds(2);
  run.axis("Horizontal", 0);
  run.seconds(1.5);
  EXPECT_GT(heroAt().x, doorX + 1) << "through the door";
  // Asked before the view is measured, so that the boundary used on the next line is the east
  // room's and not the one of the room just left.
  ASSERT_TRUE(camera->BoundariesUpdated(east->boundariesInCamera)) << "the east room's area holds the camera";
  expectViewInside(*camera->boundaryData);
}

TEST(TitleCameraRunTest, TheTitleMovesTheCameraSlowlyOntoItsStageAndHandsItBack) {
  ektest::GameRun run;
  run.start("MainScreen");
  auto* stage = run.world->findObjectOfType<MainScreenController>();
  ASSERT_NE(stage, nullptr);
  ek::Vec2 target = stage->transform().position().xy();
  ek::Vec2 from = cameraAt();
  // The camera has to start well away from the stage, or the check one second later could not tell
  // a slow move from a jump.
  ASSERT_GT(ek::Vec2::distance(from, target), 1);

  run.seconds(1);
  EXPECT_TRUE(CameraController::instance()->movingCamera);
  EXPECT_GT(ek::Vec2::distance(cameraAt(), target), 1) << "a free move takes its time (smoothed over 1 s)";
  // A deadline on the game's clock: a move that never arrives ends in the failed assert below
  // instead of an endless loop.
  double until = run.world->clock().time() + 8;
  while (!stage->cameraArrived() && run.world->clock().time() < until) run.frames();
  ASSERT_TRUE(stage->cameraArrived());
  EXPECT_LE(ek::Vec2::distance(cameraAt(), target), CameraController::kPanArrivalDistance + 1e-3f)
      << "close to the stage on both axes";
  EXPECT_FALSE(CameraController::instance()->movingCamera);
}

// What one platform's heavy shake should measure: its length in seconds and the peak of
// shakeVector.y in either direction.
struct GameOverShakeCase {
  const char* platform;
  float heavySeconds, amplitude;
};

class GameOverShakeTest : public ::testing::TestWithParam<GameOverShakeCase> {};

TEST_P(GameOverShakeTest, FallingIntoThePitEndsTheGameWithAHeavyShakeAsLongAsThePlatformsOne) {
  ektest::GameRun run(GetParam().platform);
  run.start("TrainingFloor");
  run.frames(1);
  GameManager* game = GameManager::instance();
  game->noShowAds = true;  // the screen, and its flash, come at once
  run.seconds(1);
  PlayerController::instance()->UpdatePosition(-7, 2);  // over the pit
  double until = run.world->clock().time() + 10;
  while (!game->InGameOverState() && run.world->clock().time() < until) run.frames();
  ASSERT_TRUE(game->InGameOverState()) << "the pit did not end the game";

  CameraController* camera = CameraController::instance();
  // The shake need not begin on the frame the state changes, so it gets up to three seconds of its
  // own.
  until = run.world->clock().time() + 3;
  while (!camera->cameraIsShaking && run.world->clock().time() < until) run.frames();
  ASSERT_TRUE(camera->cameraIsShaking) << "no shake at the game over";
  // The flag is polled once a frame, so this start may be slightly late; the tolerance on the
  // duration leaves room for that.
  double began = run.world->clock().time();
  float low = cameraAt().y, high = low, wave = 0;
  // The cap lies well above the longest expected shake of 1 second, so one that does not stop in
  // time leaves the loop and fails the duration check.
  while (camera->cameraIsShaking && run.world->clock().time() < began + 3) {
    run.frames();
    low = std::min(low, cameraAt().y);
    high = std::max(high, cameraAt().y);
    // This takes the raw wave, while low and high follow the camera's smoothed position. The
    // amplitude can be compared with the former; the latter just has to move.
    wave = std::max(wave, std::fabs(camera->shakeVector.y));
  }
  EXPECT_NEAR(run.world->clock().time() - began, GetParam().heavySeconds, 0.05);
  EXPECT_NEAR(wave, GetParam().amplitude, 0.05f) << "the heavy shake's strength on this platform";
  // The wave goes through the follow's smoothing, which softens it to a tremor.
  EXPECT_GT(high - low, 0.001f) << "the view shook";
  EXPECT_EQ(camera->shakeVector, ek::Vec3{}) << "and stopped";
}

INSTANTIATE_TEST_SUITE_P(Platforms, GameOverShakeTest,
                         ::testing::Values(GameOverShakeCase{"pc", 0.4f, 3}, GameOverShakeCase{"android", 1.0f, 4}),
                         [](const auto& info) { return std::string(info.param.platform); });

TEST(GameOverFlashTest, TheGameOverFlashesTheViewWhiteAndItFadesAgain) {
  ektest::GameRun run;
  run.start("Floor1");
  run.frames(1);
  GameManager* game = GameManager::instance();
  game->noShowAds = true;
  run.seconds(2);  // the floor's flash hangs under the camera after 1 s
  auto* flash = run.world->findObjectOfType<ExplosionFlash>();
  ASSERT_NE(flash, nullptr);
  // The flash sits two levels below the camera, so it moves along with the view.
  ASSERT_EQ(flash->transform().parent()->parent(), &CameraController::instance()->transform());
  auto* sprite = flash->gameObject().getComponent<ek::SpriteRenderer>();
  EXPECT_EQ(sprite->color.a, 0);
  ektest::Picture before(run.screenshot("flash-before"));

  PlayerController* hero = PlayerController::instance();
  // The cast drops any fraction and the added 1 makes up for it: health 85.5 gives 86 and health
  // 85 gives 86, both more than the hero has.
  hero->TakeDamage(static_cast<int>(hero->health) + 1);  // a deadly blow
  double until = run.world->clock().time() + 10;
  while (sprite->color.a == 0 && run.world->clock().time() < until) run.frames();
  // The loop stops on the first frame with any alpha at all, so this also demands that the flash
  // starts near full strength instead of fading in.
  ASSERT_GT(sprite->color.a, 0.7f) << "no flash at the game over";
  EXPECT_TRUE(game->InGameOverState());
  ektest::Picture bright(run.screenshot("flash-peak"));
  run.seconds(0.5);
  EXPECT_EQ(sprite->color.a, 0) << "faded out";

  ASSERT_TRUE(before.ok() && bright.ok());
  // Adds up the colour channels on a coarse grid of 20 rows, y from 100 to 290, and every tenth
  // column; a picture 640 wide gives 64 x 20 = 1280 samples. The two sums compare fairly because
  // both screenshots are read on the same grid.
  auto brightness = [](const ektest::Picture& p) {
    long sum = 0;
    for (int y = 100; y < 300; y += 10)
      for (int x = 0; x < p.width(); x += 10) sum += p.at(x, y).r + p.at(x, y).g + p.at(x, y).b;
    return sum;
  };
  EXPECT_GT(brightness(bright), 2 * brightness(before)) << "the world shows through a bright flash";
}

}  // namespace
