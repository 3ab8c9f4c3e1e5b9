#include "game/world/hazards/lava.h"

#include <cmath>

#include "engine/core/game_object.h"

namespace {
constexpr float kTopPause = 0.1f;      // seconds at the top of a leap
constexpr float kBallsApart = 0.4f;    // seconds between the two balls
constexpr float kBallHomeDistance = 0.1f;  // units
}  // namespace

void LavaBallController::awake() { iniPosition = transform().position().xy(); }

ek::Routine LavaBallController::Leap() {
  ek::Transform& t = transform();
  t.setLocalEulerAngles({0, 0, 0});
  while (std::fabs(t.position().y - iniPosition.y) < maxDistance) {
    t.translate({0, upSpeed, 0});
    co_await ek::NextFrame();
  }
  co_await ek::Wait(kTopPause);
  t.setLocalEulerAngles({0, 0, 180});
  while (std::fabs(t.position().y - iniPosition.y) > kBallHomeDistance) {
    // The last step lands on the start instead of falling past it for ever.
    float gap = t.position().y - iniPosition.y;
    t.translate({0, -std::fmin(downSpeed, gap), 0});
    co_await ek::NextFrame();
  }
  co_await ek::NextFrame();
}

void LavaTankController::lateUpdate() {
  if (!launchBalls) return;
  launchBalls = false;
  startRoutine(_Launch());
}

ek::Routine LavaTankController::_Launch() {
  // Each leap runs as the ball's own routine, so it ends with the ball if that goes first.
  if (LavaBallController* ball = lavaBall1.get()) co_await ball->startRoutine(ball->Leap());
  co_await ek::Wait(kBallsApart);
  if (LavaBallController* ball = lavaBall2.get()) co_await ball->startRoutine(ball->Leap());
  launchBalls = true;
}
