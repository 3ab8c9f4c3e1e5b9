// The patrol world benchmark measures the engine against the same world on raw Box2D. This
// keeps both halves honest without timing anything: enemies walk the whole floor at full
// speed, nobody falls through, everybody turns, and the two builds agree to the last count.

#include <gtest/gtest.h>

#include "bench/patrol/engine_patrol.h"
#include "bench/patrol/raw_patrol.h"

namespace {

TEST(PatrolWorld, EnemiesPatrolTheFloorAndBothBuildsAgree) {
  // The slowest enemy's first turn comes after about 630 frames.
  patrol::Config config{.enemies = 30, .frames = 700, .width = 400};
  patrol::Result engine = patrol::runEngine(config);
  patrol::Result raw = patrol::runRaw(config);

  EXPECT_EQ(engine.fell, 0);
  EXPECT_NEAR(engine.meanSpeed, 3.0, 5e-4) << "an enemy snagged on a tile seam";
  EXPECT_EQ(engine.neverTurned, 0) << "every enemy reaches a wall or a ledge and turns";
  EXPECT_EQ(engine.onPlatform, config.enemies / 4) << "platform enemies stay on their platforms";
  EXPECT_GT(engine.seenFrames, 0) << "the hero runs past enemies";

  EXPECT_EQ(engine.turns, raw.turns);
  EXPECT_EQ(engine.seenFrames, raw.seenFrames);
  EXPECT_EQ(engine.meanSpeed, raw.meanSpeed);
  EXPECT_EQ(engine.fell, raw.fell);
  EXPECT_EQ(engine.onPlatform, raw.onPlatform);
}

TEST(PatrolWorld, AnEmptyWorldCountsNothing) {
  patrol::Result r = patrol::runEngine({.enemies = 0, .frames = 50, .width = 400});
  EXPECT_EQ(r.turns, 0);
  EXPECT_EQ(r.seenFrames, 0);
  EXPECT_EQ(r.meanSpeed, 0);
  EXPECT_NE(patrol::formatLine(r).find("mean_speed=0.000 fell=0 on_platform=0"), std::string::npos);
}

}  // namespace
