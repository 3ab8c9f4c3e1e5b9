/*
 * Derives the tiles and spawn points from the config and the shared constants, then turns the
 * enemies' tallies into totals and a printable line. Nothing here is random, so equal configs give
 * both builds equal worlds in the same creation order. summarise reads result.config, which must
 * be filled in before the call.
 */
#include "bench/patrol/patrol_layout.h"

#include <sys/resource.h>

#include <cmath>
#include <cstdio>

namespace patrol {

Layout buildLayout(const Config& config) {
  Layout out;
  const int width = config.width;
  // Floor, then the obstacle columns, the end walls and the one-way platforms.
  for (int x = 0; x < width; ++x) out.tiles.push_back({x, -1, false});
  std::vector<int> obstacles;
  for (int c = kObstacleAt; c < width; c += kPeriod) obstacles.push_back(c);
  for (int c : obstacles)
    for (int y = 0; y < kObstacleHeight; ++y) out.tiles.push_back({c, y, false});
  for (int x : {-1, width})
    for (int y = 0; y < kEndWallHeight; ++y) out.tiles.push_back({x, y, false});
  std::vector<int> platforms;
  for (int p = kPlatformAt; p + kPlatformWidth <= width; p += kPeriod) platforms.push_back(p);
  for (int p : platforms)
    for (int x = p; x < p + kPlatformWidth; ++x) out.tiles.push_back({x, kPlatformBottom, true});

  // Every fourth enemy stands on a platform, the others on the floor.
  const int n = config.enemies;
  const int onPlatforms = n / 4, onFloor = n - onPlatforms;
  // Rounds up: 300 enemies put 75 on platforms, and (75 + 9) / 10 gives 8 slots per platform. It
  // is 0 below four enemies, but then the branch that divides by it is not reached.
  const int perPlatform = (onPlatforms + kPlatformCount - 1) / kPlatformCount;
  const float floorSpacing = static_cast<float>(width - 2) / static_cast<float>(onFloor > 0 ? onFloor : 1);
  int k = 0, j = 0;
  for (int i = 0; i < n; ++i) {
    int facing = i % 2 == 0 ? 1 : -1;
    if (i % 4 == 3) {
      // Deals round-robin: with 8 slots, j = 13 gives platform 3, slot 1, and x = 150.5 + 1.5 × 5
      // / 8 = 151.4375. Centres stay at least 0.5 from either platform end, so the half width of
      // 0.4 fits.
      int p = j % kPlatformCount, s = j / kPlatformCount;
      ++j;
      float x = static_cast<float>(kPlatformAt + kPeriod * p) + 0.5f +
                (static_cast<float>(s) + 0.5f) * 5.0f / static_cast<float>(perPlatform);
      float top = static_cast<float>(kPlatformBottom + 1);
      out.enemies.push_back({x, top + kSpawnLift + kHalfHeight, facing});
    } else {
      float x = 1.0f + (static_cast<float>(k) + 0.5f) * floorSpacing;
      ++k;
      for (int c : obstacles) {
        float column = static_cast<float>(c);
        // A column is one unit wide, so a body centred within 0.4 of it would overlap; 0.6 adds a
        // margin. Near column 20, x = 20.3 moves to 21.6.
        if (x > column - 0.6f && x < column + 1.6f) x = column + 1.6f;
      }
      out.enemies.push_back({x, kSpawnLift + kHalfHeight, facing});
    }
  }
  out.hero = {static_cast<float>(width) / 2.0f + 0.5f, kSpawnLift + kHalfHeight, 1};
  return out;
}

void summarise(Result& result, const std::vector<EnemyTally>& tallies, const std::vector<float>& endSoles,
               const std::vector<bool>& endOnPlatform) {
  double speedSum = 0;
  for (std::size_t i = 0; i < tallies.size(); ++i) {
    result.turns += tallies[i].turns;
    result.seenFrames += tallies[i].seenFrames;
    result.neverTurned += tallies[i].turns == 0;
    speedSum += tallies[i].travelled / (static_cast<double>(result.config.frames) * kStep);
    result.fell += endSoles[i] < -0.5f;  // below the floor's top by more than any resting overlap
    result.onPlatform += endOnPlatform[i];
  }
  result.meanSpeed = tallies.empty() ? 0 : speedSum / static_cast<double>(tallies.size());
}

std::string formatLine(const Result& r) {
  char line[320];
  std::snprintf(line, sizeof line,
                "patrol n=%d frames=%d us_per_frame=%.1f build_ms=%.1f rss_kb=%ld turns=%ld seen_frames=%ld "
                "mean_speed=%.3f fell=%d on_platform=%d%s",
                r.config.enemies, r.config.frames, r.usPerFrame, r.buildMs, r.rssKb, r.turns, r.seenFrames, r.meanSpeed,
                r.fell, r.onPlatform, r.raw ? " raw=1" : "");
  return line;
}

long peakRssKb() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  // Linux reports this in kilobytes. It is a high-water mark for the process, so later runs of a
  // sweep include the peak of earlier ones.
  return usage.ru_maxrss;
}

}  // namespace patrol
