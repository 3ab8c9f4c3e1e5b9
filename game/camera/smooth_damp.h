#pragma once
/// Critically damped smoothing towards a target (the camera's follow and pans): moves
/// `current` about `smoothTime` seconds behind a still target without overshooting it.
/// `velocity` is the caller's damping state, kept between calls.

#include "engine/core/math.h"

float SmoothDamp(float current, float target, float& velocity, float smoothTime, float deltaTime);
ek::Vec3 SmoothDamp(ek::Vec3 current, ek::Vec3 target, ek::Vec3& velocity, float smoothTime, float deltaTime);
