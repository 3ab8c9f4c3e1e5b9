/*
 * Turns turrets about Z by closing a fraction of the remaining angle each frame. In
 * `TurretHalfMoon`, `update` does the turning and raises `reachedTarget`, while the `_Sweep`
 * routine waits for that flag, loads the next state and builds up `currentSpeed`. `activeState`
 * holds `update` still during the pause. `TurretPlayerChaser` keeps no such cycle: once its delay
 * has run, it aims afresh at the hero every frame.
 */
#include "game/world/hazards/turrets.h"

#include <cmath>
#include <nlohmann/json.hpp>

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "game/player/player_controller.h"
#include "game/world/hazards/laser_controller.h"

namespace {
// Turning by a fraction of the gap slows down near the target and may never land on it exactly, so
// this close counts as reached.
constexpr float kAimedWithin = 2;  // degrees

// Brings an angle into [-180, 180): 350 becomes -10. `fmod` keeps the sign of its input, hence the
// correction: -200 gives -20, then 340, then 160.
float wrap180(float degrees) {
  degrees = std::fmod(degrees + 180.0f, 360.0f);
  if (degrees < 0) degrees += 360;
  return degrees - 180;
}

// Gives an angle in [0, 360) so it can be compared with the chaser's limits; a target straight
// below is 270, not -90.
float aimAt(ek::Vec2 from, ek::Vec2 to) {
  ek::Vec2 d = (to - from).normalized();
  float degrees = std::atan2(d.y, d.x) * ek::kRadToDeg;
  return degrees < 0 ? degrees + 360 : degrees;
}
}  // namespace

// From 350 to 10 with `t` 0.5 the gap is 20, so the result is 360: the sum is not wrapped. The
// clamp prevents turning past the target.
float TurnTowards(float from, float to, float t) { return from + wrap180(to - from) * ek::clamp(t, 0, 1); }
float AngleGap(float from, float to) { return std::fabs(wrap180(to - from)); }

void TurretHalfMoon::declareFields(ek::Fields& f) {
  f("laserController", laserController)("states", states)("active", active);
}

void TurretHalfMoon::report(nlohmann::json& entry) const {
  entry["turret"] = {{"index", index}, {"reachedTarget", reachedTarget}, {"activeState", activeState}};
}

void TurretHalfMoon::laser(bool on) {
  LaserController* beam = laserController.get();
  if (!beam) return;
  if (on) beam->Activate();
  else beam->Desactivate();
}

void TurretHalfMoon::awake() {
  if (states.empty()) return;
  laser(true);
  index = 0;
  currentState = states[0];
  activeState = true;
  // The beam is set for the second state, because `_Sweep` starts with `reachedTarget` true and
  // moves on at once. The first state only gives the initial facing.
  laser(states[states.size() > 1 ? 1 : 0].active);
  if (ek::GameObject* target = currentState.target.get())
    transform().setEulerAngles({0, 0, aimAt(transform().position().xy(), target->transform().position().xy())});
  reachedTarget = true;
  startRoutine(_Sweep());
}

void TurretHalfMoon::update() {
  ek::GameObject* target = currentState.target.get();
  if (!activeState || !target) return;
  float aim = aimAt(transform().position().xy(), target->transform().position().xy());
  // At speed 2 and a frame of 0.02 s, this closes 4 % of the gap.
  float z = TurnTowards(transform().eulerAngles().z, aim, currentSpeed * world().clock().deltaTime());
  transform().setEulerAngles({0, 0, z});
  if (AngleGap(transform().eulerAngles().z, aim) < kAimedWithin) reachedTarget = true;
}

ek::Routine TurretHalfMoon::_Sweep() {
  if (!active || states.empty()) co_return;
  currentSpeed = 0;
  while (true) {
    if (reachedTarget) {
      // The next state is loaded before the pause, so the pause length and the beam belong to the
      // target about to be aimed at, not the one just reached.
      activeState = false;
      index = (index + 1) % static_cast<int>(states.size());
      currentState = states[static_cast<std::size_t>(index)];
      laser(currentState.active);
      co_await ek::Wait(currentState.delayDuration);
      activeState = true;
      reachedTarget = false;
      if (!active) co_return;
      currentSpeed = 0;
    } else {
      // The ramp may end up to one step above `speed`: 0.25 in steps of 0.1 stops near 0.3.
      while (currentSpeed < currentState.speed) {
        currentSpeed += currentState.aceleration;
        co_await ek::NextFrame();
      }
      co_await ek::WaitUntil([this] { return reachedTarget; });
    }
  }
}

void TurretPlayerChaser::declareFields(ek::Fields& f) {
  f("speed", speed)("activationDelay", activationDelay)("minRotatation", minRotatation)("maxRotatation", maxRotatation);
}

void TurretPlayerChaser::awake() {
  activation_ = startRoutine(_Activate());
  initialRotation = transform().eulerAngles().z;
}

ek::Routine TurretPlayerChaser::_Activate() {
  active = false;
  co_await ek::Wait(activationDelay);
  active = true;
}

// The old routine is stopped first; otherwise a delay still running would set `active` before the
// new one is over.
void TurretPlayerChaser::GameRestarted() {
  stopRoutine(activation_);
  activation_ = startRoutine(_Activate());
  transform().setEulerAngles({0, 0, initialRotation});
}

void TurretPlayerChaser::update() {
  PlayerController* hero = active ? PlayerController::instance() : nullptr;
  if (!hero) return;
  float angle = aimAt(transform().position().xy(), hero->transform().position().xy());
  // Outside its arc it holds at the nearer end (an arc of 200° to 340° facing a hero at 10°
  // holds at 340°, not at the far end).
  if (minRotatation != -1 && maxRotatation != -1 && (angle < minRotatation || angle > maxRotatation))
    angle = AngleGap(angle, minRotatation) <= AngleGap(angle, maxRotatation) ? minRotatation : maxRotatation;
  // `speed` is a share of the gap per second, not degrees, so the turret moves faster the further
  // off its aim is.
  transform().setEulerAngles({0, 0, TurnTowards(transform().eulerAngles().z, angle, speed * world().clock().deltaTime())});
}
