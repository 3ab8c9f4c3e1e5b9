// The mechanism gallery at the right end of the climbing floor, loaded from the floor's own
// data: each mechanism run by putting the hero where a player meets it.

#include <gtest/gtest.h>

#include "engine/core/world.h"
#include "game/flow/game_manager.h"
#include "game/player/player_controller.h"
#include "game/world/hazards/breakables.h"
#include "game/world/hazards/lightning.h"
#include "game/world/move_trap.h"
#include "game/world/platform_chain.h"
#include "support/world_fixture.h"

namespace {

// Loads the real floor for each test, sets the game running, then puts the hero at fixed spots and
// watches the mechanisms there over many steps. Scene objects are looked up by path, and the hero
// is either placed directly or driven by scripted input queued for the next frame. Queued input
// does nothing until the world is stepped, so every press or axis change needs a step after it.
// Positions and limits in the tests are those of the floor's data and must change with it.
class ClimbFloorGalleryTest : public ektest::WorldFixture {
 protected:
  void SetUp() override {
    world->loadSceneNow("ClimbFloor");
    GameManager::instance()->gameState = GameState::InGame;
    hero = PlayerController::instance();
    // A fatal failure in SetUp makes the framework skip the test body, so the tests can use hero
    // without checking it.
    ASSERT_NE(hero, nullptr);
    step(30);
  }
  /// "Root/Child/..." — the root by name (active or not), then the path below it.
  ek::GameObject* part(const std::string& path) {
    std::size_t slash = path.find('/');
    std::string rootName = path.substr(0, slash);
    for (const auto& o : world->objects()) {
      // Destroyed objects are passed over, so a broken mechanism reads as null even while it is
      // still in the list. Objects with a parent are passed over too, since the first name must be
      // a root.
      if (o->isDestroyed() || o->name != rootName || o->transform().parent()) continue;
      if (slash == std::string::npos) return o.get();
      ek::Transform* below = o->transform().find(path.substr(slash + 1));
      return below ? &below->gameObject() : nullptr;
    }
    return nullptr;
  }
  // The path must exist: the result of part() is used unchecked here.
  ek::Vec2 at(const std::string& path) { return part(path)->transform().position().xy(); }
  /// The hero stands with its feet at `feet`.
  void heroTo(ek::Vec2 feet) {
    // The hero's own position lies 0.9 above its feet, so feet at 6.4 put it at 7.3. The 20 steps
    // that follow already run whatever the hero has landed on.
    hero->UpdatePosition(feet.x, feet.y + 0.9f);
    step(20);
  }
  void tap(const std::string& button) {
    // The press is played by the one step here, but the release is only queued and takes effect in
    // the next frame the caller steps.
    script->press(world->clock().frameCount() + 1, button);
    step();
    script->release(world->clock().frameCount() + 1, button);
  }

  PlayerController* hero = nullptr;
};

TEST_F(ClimbFloorGalleryTest, TheSpearTrapFiresOnceReturnsAndDropsTheLampAbove) {
  // Position and health are read before heroTo, because the trap can go off during the steps
  // heroTo takes.
  ek::Vec2 spearHome = at("SpearTrap/Spear");
  EXPECT_FALSE(part("FallingLight")->activeSelf()) << "hanging out of play until the trap goes";
  float healthBefore = hero->health;
  heroTo({42.5f, 0});
  auto* spear = part("SpearTrap/Spear")->getComponent<MoveTrap>();
  EXPECT_TRUE(part("FallingLight")->activeSelf());
  float farthest = spearHome.x;
  bool burned = false;
  for (int i = 0; i < 60 * 4; ++i) {
    step();
    // The spear flies towards smaller x and returns within the loop, so its smallest x has to be
    // recorded on the way.
    farthest = std::min(farthest, at("SpearTrap/Spear").x);
    // The flames are looked up in each step because they may be missing, and one sighting is kept
    // after they go out.
    if (ek::GameObject* flames = part("FallingLight/Flames")) burned |= flames->activeSelf();
  }
  EXPECT_LT(farthest, spearHome.x - 10) << "flew along the floor";
  EXPECT_FALSE(spear->ableToMove);
  EXPECT_NEAR(at("SpearTrap/Spear").x, spearHome.x, 0.15f) << "and came back";
  EXPECT_LT(hero->health, healthBefore) << "the spear or the lamp caught the hero on the pad";
  EXPECT_TRUE(burned) << "the lamp shattered on the floor and burned a moment";
  EXPECT_FALSE(part("FallingLight")->getComponent<LightsFallController>()->active);

  // Stepping off and back on gives the trap a second arrival to react to.
  heroTo({44.5f, 0});
  heroTo({42.5f, 0});
  step(10);
  EXPECT_FALSE(spear->ableToMove) << "a trap fires once";
}

// Both lifts take a hero standing on them up and carry it along.
struct LiftCase {
  const char* name;
  float x;
  float top;  // height of the lift's deck at its top stop
};
class ClimbFloorLiftTest : public ClimbFloorGalleryTest, public ::testing::WithParamInterface<LiftCase> {};

TEST_P(ClimbFloorLiftTest, TheLiftCarriesTheHeroUp) {
  const LiftCase& c = GetParam();
  heroTo({c.x, 0.4f});
  // The limit is 0.4 short of standing on the deck at its top. For a deck at 6.3 the hero would
  // stand at 6.3 + 0.9 = 7.2, and the wait ends above 6.8.
  ASSERT_TRUE(stepUntil([&] { return hero->transform().position().y > c.top + 0.5f; }, 6));
  EXPECT_NEAR(hero->transform().position().x, c.x, 0.3f) << "carried straight up";
  EXPECT_TRUE(hero->playerIsOnGround);
}

// Off the chain lift at the top onto the landing beside it: the lift sinks back for the next ride.
TEST_F(ClimbFloorGalleryTest, TheChainLiftSinksBackWhenTheHeroStepsOff) {
  heroTo({51, 0.4f});
  ASSERT_TRUE(stepUntil([&] { return hero->transform().position().y > 7; }, 6));
  // The wait above ends at a hero height of 7, feet at 6.1, still below the deck's top stop at
  // 6.3. This pause lets the lift finish before the hero walks off.
  stepSeconds(0.5);
  script->setAxis(world->clock().frameCount() + 1, "Horizontal", 1);
  stepSeconds(0.4);
  // Queued for the next frame, so the hero stops walking in the first step of the wait below.
  script->setAxis(world->clock().frameCount() + 1, "Horizontal", 0);
  auto* lift = part("ChainLift/Platform")->getComponent<PlatformChainTrapController>();
  EXPECT_TRUE(stepUntil([&] { return lift->goingDown; }, 1)) << "the lift knows the hero has gone";
  EXPECT_TRUE(stepUntil([&] { return at("ChainLift/Platform").y < 0.35f; }, 5));
  EXPECT_GT(hero->transform().position().y, 6.9f) << "the hero stays on the landing";
}

// The names replace the default numeric suffixes in test reports. They must stay unique and hold
// only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Lifts, ClimbFloorLiftTest,
                         ::testing::Values(LiftCase{"TheChainLift", 51, 6.3f}, LiftCase{"TheTriggeredPlatform", 68, 5.3f}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(ClimbFloorGalleryTest, TheChandelierComesDownToThreeAirSlashes) {
  heroTo({54.3f, 6.4f});
  for (int slash = 0; slash < 3; ++slash) {
    // Jump stays held for 16 steps and through the slash, so the attack comes in mid-air. Both
    // buttons are released in the same frame after it.
    script->press(world->clock().frameCount() + 1, "Jump");
    step(16);
    tap("Attack");
    script->release(world->clock().frameCount() + 1, "Jump");
    // Landing alone is not enough: the slash must be over too, so that the next round starts from
    // rest.
    ASSERT_TRUE(stepUntil([&] { return hero->playerIsOnGround && !hero->playerIsAttacking; }, 3));
    step(10);
  }
  EXPECT_EQ(part("Chandelier"), nullptr) << "three hits bring it down";
  EXPECT_GT(hero->health, 0);
}

TEST_F(ClimbFloorGalleryTest, TheStandingMechanismsRunOnTheirOwn) {
  heroTo({72, 0});
  float turretStart = part("TrackingTurret")->transform().eulerAngles().z;
  // The extremes start at values that real positions replace at once. A platform that never came
  // back would leave 1e9 in pingPongAfterFar and fail the check.
  float pingPongFar = -1e9f, pingPongAfterFar = 1e9f, lanternLow = 1e9f, lanternHigh = -1e9f, lavaHigh = 0;
  float snakeGap = 0;
  bool flameSeen = false;
  ek::Vec2 snakeStart = at("Snake/Head");
  float snakeTravel = 0;
  for (int i = 0; i < 60 * 13; ++i) {  // the storm strikes every 12 s
    step();
    float x = at("PingPongPlatform/Platform").x;
    // The lowest x counts only once the far end has been reached. Otherwise the platform's start,
    // before its first trip, would pass for a return.
    if (x > pingPongFar) pingPongFar = x;
    else if (pingPongFar > 64.9f) pingPongAfterFar = std::min(pingPongAfterFar, x);
    float lantern = at("BobbingLanterns/LanternA/Glow").y;
    lanternLow = std::min(lanternLow, lantern);
    lanternHigh = std::max(lanternHigh, lantern);
    lavaHigh = std::max(lavaHigh, at("LavaTank/BallA").y);
    for (const char* flame : {"Lightning/R1", "Lightning/L3"}) flameSeen |= part(flame)->activeSelf();
    // The largest distance is kept, since a head going round a loop may be near its start again
    // when the loop ends.
    snakeTravel = std::max(snakeTravel, (at("Snake/Head") - snakeStart).length());
    // The gap is measured only after the first 121 steps, about two seconds, so the snake's
    // starting layout does not count.
    if (i > 120) snakeGap = std::max(snakeGap, (at("Snake/Part1") - at("Snake/Head")).length());
  }
  EXPECT_GT(pingPongFar, 64.9f) << "the ping-pong platform reached its far end";
  EXPECT_LT(pingPongAfterFar, 64) << "and came back";
  EXPECT_GT(lanternHigh - lanternLow, 0.5f) << "the lantern bobs";
  EXPECT_GT(lavaHigh, 3) << "the lava balls leap";
  EXPECT_TRUE(flameSeen) << "the storm's strike lit its flames";
  EXPECT_GT(snakeTravel, 2) << "the snake's head goes round its loop";
  EXPECT_LT(snakeGap, 0.9f) << "its first part trails close behind";
  float turretNow = part("TrackingTurret")->transform().eulerAngles().z;
  EXPECT_LT(turretNow, turretStart - 5) << "the turret turned towards the hero on its left";
  EXPECT_GE(turretNow, 200 - 1);
}

}  // namespace
