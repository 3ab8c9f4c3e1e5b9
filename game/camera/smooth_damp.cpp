/*
 * Moves a value towards a target like a damped spring, one time step per call, with the caller's
 * velocity carrying the motion between calls; the vector form treats each axis on its own.
 */
#include "game/camera/smooth_damp.h"

#include <algorithm>

float SmoothDamp(float current, float target, float& velocity, float smoothTime, float deltaTime) {
  // A frame without elapsed time changes neither the value nor the velocity.
  if (deltaTime <= 0) return current;
  // Keeps the division below finite when smoothTime is 0.
  smoothTime = std::max(0.0001f, smoothTime);
  // The usual polynomial fit of exp(-x) for a critically damped spring.
  float omega = 2.0f / smoothTime;
  float x = omega * deltaTime;
  float decay = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
  float change = current - target;
  float temp = (velocity + omega * change) * deltaTime;
  velocity = (velocity - omega * temp) * decay;
  float result = target + (change + temp) * decay;
  // Never pass the target.
  if ((target - current > 0) == (result > target)) {
    result = target;
    velocity = 0;
  }
  return result;
}

ek::Vec3 SmoothDamp(ek::Vec3 current, ek::Vec3 target, ek::Vec3& velocity, float smoothTime, float deltaTime) {
  return {SmoothDamp(current.x, target.x, velocity.x, smoothTime, deltaTime),
          SmoothDamp(current.y, target.y, velocity.y, smoothTime, deltaTime),
          SmoothDamp(current.z, target.z, velocity.z, smoothTime, deltaTime)};
}
