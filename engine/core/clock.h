#pragma once
/// The one clock of a world: game time advances by the frame time times the time scale;
/// physics advances in fixed steps of `fixedDeltaTime` seconds.

#include <cstdint>

namespace ek {

class Clock {
 public:
  /// Seconds of game time since the world started (scaled).
  double time() const { return time_; }
  /// Seconds since the world started, ignoring the time scale.
  double unscaledTime() const { return unscaledTime_; }
  /// Seconds the current frame covers (scaled); inside a physics step, the step length.
  float deltaTime() const { return inFixedStep_ ? fixedDeltaTime_ : deltaTime_; }
  float unscaledDeltaTime() const { return unscaledDeltaTime_; }
  /// Seconds per physics step (default 0.02).
  float fixedDeltaTime() const { return fixedDeltaTime_; }
  void setFixedDeltaTime(float seconds) { fixedDeltaTime_ = seconds > 0 ? seconds : 0.02f; }
  /// Multiplier from real to game time; 0 pauses game time and physics.
  float timeScale() const { return timeScale_; }
  void setTimeScale(float scale) { timeScale_ = scale < 0 ? 0 : scale; }
  /// Frames begun since the world started; the first frame is 1.
  std::uint64_t frameCount() const { return frameCount_; }
  /// Longest frame time accepted, so a stall does not run a burst of physics steps.
  static constexpr float kMaximumDeltaTime = 0.1f;

  // Driven by the world's frame.
  void beginFrame(float realSeconds);
  /// Number of physics steps this frame owes, consumed from the accumulator.
  int takeFixedSteps();
  void setInFixedStep(bool inStep) { inFixedStep_ = inStep; }

 private:
  double time_ = 0, unscaledTime_ = 0, fixedAccumulator_ = 0;
  float deltaTime_ = 0, unscaledDeltaTime_ = 0;
  float fixedDeltaTime_ = 0.02f, timeScale_ = 1;
  std::uint64_t frameCount_ = 0;
  bool inFixedStep_ = false;
};

}  // namespace ek
