#pragma once
// The patrol world: a fixed platformer floor of 1×1 static tiles with N enemies walking back
// and forth and one hero running across, used to measure the cost per physics frame as a
// floor fills with enemies. The world is described once here (tiles, spawn points, tuning)
// and built twice: on the engine's objects and components, and on Box2D's own calls as the
// floor that the engine's layer is measured against. Both builds must do the same work and
// come to the same figures.

#include <string>
#include <vector>

namespace patrol {

// Units: 1 unit = 1 tile, y up, seconds.
inline constexpr float kGravity = 9.81f;
inline constexpr float kStep = 1.0f / 50.0f;
inline constexpr float kHalfWidth = 0.4f, kHalfHeight = 0.8f;  // enemies and hero alike
inline constexpr float kSpawnLift = 1.0f / 32.0f;                // soles above their surface at start
inline constexpr float kEnemySpeed = 3, kHeroSpeed = 6, kHeroJumpSpeed = 7.5f;
inline constexpr float kWallRayHeight = 0.2f, kWallRayLength = 0.6f;
inline constexpr float kLedgeRayAhead = 0.5f, kLedgeRayTop = 0.1f, kLedgeRayBottom = -0.5f;
inline constexpr float kSightRadius = 4;
inline constexpr int kPeriod = 40;                              // obstacles and platforms repeat
inline constexpr int kObstacleAt = 20, kObstacleHeight = 2;
inline constexpr int kPlatformAt = 30, kPlatformWidth = 6, kPlatformBottom = 2;
inline constexpr int kEndWallHeight = 6;
inline constexpr int kPlatformCount = 10;  // platform enemies are dealt over this many platforms
// A contact normal this close to straight up means standing; this close to level, a wall.
inline constexpr float kStandingNormal = 0.7f, kWallNormal = 0.7f;

struct Config {
  int enemies = 300;
  int frames = 3000;
  int width = 400;
};

/// A 1×1 tile by its lower-left corner; one-way tiles are solid from above only.
struct Tile {
  int x, y;
  bool oneWay;
};

struct Spawn {
  float x, y;  // body centre
  int facing;  // +1 or -1
};

struct Layout {
  std::vector<Tile> tiles;
  std::vector<Spawn> enemies;
  Spawn hero;
};

Layout buildLayout(const Config& config);

/// What one run measured and counted.
struct Result {
  bool raw = false;
  Config config;
  double usPerFrame = 0, buildMs = 0;
  long rssKb = 0;
  long turns = 0, seenFrames = 0;
  double meanSpeed = 0;
  int fell = 0, onPlatform = 0;
  int neverTurned = 0;  // enemies that did not turn once (not printed; the test reads it)
};

/// The enemy's bookkeeping shared by both builds.
struct EnemyTally {
  long turns = 0, seenFrames = 0;
  double travelled = 0;  // sum of |Δx| over the frames
};

/// Folds the enemies' tallies and end positions into `result`.
void summarise(Result& result, const std::vector<EnemyTally>& tallies, const std::vector<float>& endSoles,
               const std::vector<bool>& endOnPlatform);

/// The `patrol n=… frames=…` line.
std::string formatLine(const Result& result);

/// Peak resident memory of this process in kB.
long peakRssKb();

}  // namespace patrol
