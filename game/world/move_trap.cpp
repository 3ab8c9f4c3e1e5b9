/*
 * TrapActivator launches a MoveTrap and may schedule its return and its stop; MoveTrap then moves
 * itself in update. The delayed routines only change direction, speed and the two flags, which
 * update reads on the next frame. StartMove has to come first, because the return reverses the
 * direction it set and the stop clears the flag it raised.
 */
#include "game/world/move_trap.h"

#include <nlohmann/json.hpp>

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/physics/collider_2d.h"
#include "game/audio/sfx.h"

namespace {
constexpr float kTrapHomeDistance = 0.1f;
constexpr float kMaxTravel = 300;

// Diagonals are not scaled to length 1: at speed 12, {1, 1} covers about 17 units per second. A
// value outside the enum gives nullopt.
std::optional<ek::Vec2> unitOf(MoveTrapDirection d) {
  switch (d) {
    case MoveTrapDirection::Right: return ek::Vec2{1, 0};
    case MoveTrapDirection::Left: return ek::Vec2{-1, 0};
    case MoveTrapDirection::Up: return ek::Vec2{0, 1};
    case MoveTrapDirection::Down: return ek::Vec2{0, -1};
    case MoveTrapDirection::LeftUpDiagonal: return ek::Vec2{-1, 1};
    case MoveTrapDirection::RightUpDiagonal: return ek::Vec2{1, 1};
    case MoveTrapDirection::LeftDownDiagonal: return ek::Vec2{-1, -1};
    case MoveTrapDirection::RightDownDiagonal: return ek::Vec2{1, -1};
  }
  return std::nullopt;
}
}  // namespace

void MoveTrap::declareFields(ek::Fields& f) {
  f("moveTrapDirection", moveTrapDirection)("returnDelay", returnDelay)("speed", speed)("returnSpeed", returnSpeed);
}

void MoveTrap::report(nlohmann::json& entry) const {
  entry["moveTrap"] = {{"ableToMove", ableToMove}, {"returnToOriginalPosition", returnToOriginalPosition}};
}

// Home is wherever the trap stands at this point; both the return and the travel limit are
// measured from it.
void MoveTrap::awake() { initPos = transform().position().xy(); }

void MoveTrap::StartMove(MoveTrapDirection d, float newSpeed) {
  if (std::optional<ek::Vec2> unit = unitOf(d)) direction = *unit;
  speed = newSpeed;
  ableToMove = true;
}

void MoveTrap::ReturnMove(float delay, float newReturnSpeed) {
  returnDelay = delay;
  returnSpeed = newReturnSpeed;
  startRoutine(_Return());
}

// Nothing here sets ableToMove, so a trap that has already stopped stays put. With a stop after 2
// seconds and a return after 3, it turns round at 3 but does not move.
ek::Routine MoveTrap::_Return() {
  co_await ek::Wait(returnDelay);
  direction = -direction;
  // Raised only now because a trap setting off is at distance 0 from home, and the arrival test in
  // update would halt it at once.
  returnToOriginalPosition = true;
  speed = returnSpeed;
}

void MoveTrap::StopAfter(float delay) { startRoutine(_StopAfter(delay)); }

// The delay is taken by value, so the routine keeps its own copy across the wait.
ek::Routine MoveTrap::_StopAfter(float delay) {
  co_await ek::Wait(delay);
  ableToMove = false;
}

void MoveTrap::update() {
  if (!ableToMove) return;
  // Measured before this frame's step, so the checks below judge where the trap stands now.
  float fromHome = ek::Vec2::distance(transform().position().xy(), initPos);
  if (returnToOriginalPosition && fromHome < kTrapHomeDistance) ableToMove = false;
  if (fromHome > kMaxTravel) ableToMove = false;
  ek::Vec2 step = direction * (speed * world().clock().deltaTime());
  // A returning trap lands on its start instead of stepping over it (a fast one would
  // otherwise miss the 0.1 window and fly on until it is 300 units away).
  if (returnToOriginalPosition && step.length() >= fromHome) {
    transform().setPosition({initPos.x, initPos.y, transform().position().z});
    ableToMove = false;
    return;
  }
  // Otherwise the step of this frame is still taken, so a trap halts just past the mark.
  transform().translate(step);
}

void TrapActivator::declareFields(ek::Fields& f) {
  f("returnDelay", returnDelay)("stopAfter", stopAfter)("moveTrapDirection", moveTrapDirection)("speed", speed);
  f("returnSpeed", returnSpeed)("activateObject", activateObject)("moveTrap", moveTrap)("activationSfx", activationSfx);
}

void TrapActivator::onTriggerEnter2D(ek::Collider2D& other) {
  if (active || !other.gameObject().compareTag("Player")) return;
  PlaySfx(activationSfx);
  if (ek::GameObject* object = activateObject.get()) object->setActive(true);
  // Set before the trap is looked up: an activator without a trap still plays its sound and
  // switches on its object, but only once.
  active = true;
  MoveTrap* trap = moveTrap.get();
  if (!trap) return;
  trap->StartMove(moveTrapDirection, speed);
  // Zero counts as unset here, just like -1, so a delay of 0 gives no return and no stop.
  if (returnDelay > 0) trap->ReturnMove(returnDelay, returnSpeed);
  if (stopAfter > 0) trap->StopAfter(stopAfter);
}
