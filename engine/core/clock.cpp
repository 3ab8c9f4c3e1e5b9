#include "engine/core/clock.h"

#include <algorithm>

namespace ek {

void Clock::beginFrame(float realSeconds) {
  unscaledDeltaTime_ = std::clamp(realSeconds, 0.0f, kMaximumDeltaTime);
  deltaTime_ = unscaledDeltaTime_ * timeScale_;
  unscaledTime_ += unscaledDeltaTime_;
  time_ += deltaTime_;
  fixedAccumulator_ += deltaTime_;
  ++frameCount_;
}

int Clock::takeFixedSteps() {
  // A tolerance keeps 0.02 s steps in step with frames whose sums are not exact in binary.
  constexpr double kTolerance = 1e-7;
  int steps = 0;
  while (fixedAccumulator_ + kTolerance >= fixedDeltaTime_) {
    fixedAccumulator_ -= fixedDeltaTime_;
    ++steps;
  }
  return steps;
}

}  // namespace ek
