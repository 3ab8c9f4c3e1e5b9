#pragma once
/// The one seeded random source. Integer ranges exclude the upper bound (range(-2, 4) gives
/// -2 … 3); real ranges include both ends. The same seed gives the same sequence everywhere.

#include <cstdint>
#include <random>

namespace ek {

class Random {
 public:
  explicit Random(std::uint64_t seed = 1) { setSeed(seed); }
  void setSeed(std::uint64_t seed) { engine_.seed(seed); }
  /// An integer in [minInclusive, maxExclusive); minInclusive when the range is empty.
  int range(int minInclusive, int maxExclusive);
  /// A real in [minInclusive, maxInclusive].
  float range(float minInclusive, float maxInclusive);
  /// A real in [0, 1].
  float value() { return range(0.0f, 1.0f); }

 private:
  std::mt19937_64 engine_;
};

}  // namespace ek
