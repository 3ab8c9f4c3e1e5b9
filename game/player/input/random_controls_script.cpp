/*
 * Fills an input script with random holds: each step sets both axes, may toggle some buttons, then
 * skips 4 to 40 frames. A single generator feeds every draw, so adding or reordering a pick
 * changes the rest of the script for a given seed.
 */
#include "game/player/input/random_controls_script.h"

#include <random>

namespace {
constexpr int kShortestHold = 4;   // frames between changes
constexpr int kLongestHold = 40;
}  // namespace

void addRandomControls(ek::ScriptedInput& script, std::uint64_t firstFrame, std::uint64_t frames, std::uint64_t seed) {
  std::mt19937_64 random(seed);
  auto pick = [&](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(random); };
  const char* buttons[] = {"Jump", "Dash", "Attack"};
  bool held[3] = {false, false, false};
  std::uint64_t end = firstFrame + frames;
  for (std::uint64_t frame = firstFrame; frame < end; frame += static_cast<std::uint64_t>(pick(kShortestHold, kLongestHold))) {
    script.setAxis(frame, "Horizontal", static_cast<float>(pick(-1, 1)));
    // Mostly level, sometimes up or down (crouch, drop-through, climbing later).
    int vertical = pick(0, 5);
    // Of six equally likely values, 0 is down, 1 is up and the other four are level.
    script.setAxis(frame, "Vertical", vertical == 0 ? -1.0f : (vertical == 1 ? 1.0f : 0.0f));
    for (int b = 0; b < 3; ++b) {
      // Each button has one chance in three to toggle, and held makes its presses and releases
      // alternate.
      if (pick(0, 2) != 0) continue;
      held[b] = !held[b];
      if (held[b]) script.press(frame, buttons[b]);
      else script.release(frame, buttons[b]);
    }
  }
}
