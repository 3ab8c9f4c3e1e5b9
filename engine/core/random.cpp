#include "engine/core/random.h"

namespace ek {

int Random::range(int minInclusive, int maxExclusive) {
  if (maxExclusive <= minInclusive) return minInclusive;
  // Rejection sampling keeps every value equally likely and the sequence independent of
  // the standard library's distribution implementation.
  std::uint64_t span = static_cast<std::uint64_t>(static_cast<std::int64_t>(maxExclusive) - minInclusive);
  std::uint64_t limit = UINT64_MAX - UINT64_MAX % span;
  std::uint64_t draw;
  do draw = engine_(); while (draw >= limit);
  return static_cast<int>(minInclusive + static_cast<std::int64_t>(draw % span));
}

float Random::range(float minInclusive, float maxInclusive) {
  constexpr std::uint64_t kSteps = (1ull << 24) - 1;  // 24 bits: every step is exact in a float
  float t = static_cast<float>(engine_() >> 40) / static_cast<float>(kSteps);
  return minInclusive + (maxInclusive - minInclusive) * t;
}

}  // namespace ek
