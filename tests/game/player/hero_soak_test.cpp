// Minutes of restless random controls on the test floor: the hero must stay whole, inside the
// floor, and nothing may log an error.

#include <cmath>

#include "game/player/input/random_controls_script.h"
#include "game/player/player_controller.h"
#include "support/world_fixture.h"

namespace {

class HeroSoakTest : public ektest::WorldFixture {};

TEST_F(HeroSoakTest, TenMinutesOfRandomControlsOnTheTestFloor) {
  constexpr int kFrames = 10 * 60 * 60;
  world->loadSceneNow("TestFloor");
  addRandomControls(*script, 1, kFrames, 7);
  PlayerController* hero = PlayerController::instance();
  ASSERT_NE(hero, nullptr);
  int airborneFrames = 0, rolls = 0;
  bool wasRolling = false;
  for (int frame = 0; frame < kFrames; ++frame) {
    step();
    ek::Vec3 p = hero->transform().position();
    ASSERT_TRUE(std::isfinite(p.x) && std::isfinite(p.y)) << "frame " << frame;
    // The floor's walls and lower floor hold the hero in.
    ASSERT_GT(p.x, -21.5f) << "frame " << frame;
    ASSERT_LT(p.x, 19.5f) << "frame " << frame;
    ASSERT_GT(p.y, -13) << "frame " << frame;
    airborneFrames += hero->playerIsOnGround ? 0 : 1;
    rolls += hero->playerIsRolling && !wasRolling;
    wasRolling = hero->playerIsRolling;
  }
  EXPECT_FALSE(ek::Log::global().contains("", ek::LogLevel::Error));
  // The controls really exercised the hero.
  EXPECT_GT(airborneFrames, kFrames / 20);
  EXPECT_GT(rolls, 20);
}

}  // namespace
