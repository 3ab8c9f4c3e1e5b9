/*
 * Lights flame objects pair by pair and runs each flame's life. Activation is the link between the
 * two components: switching a flame's object on starts `_Burn` through `onEnable`, and `_Burn`
 * ends by switching the object off, which leaves it ready for another strike.
 */
#include "game/world/hazards/lightning.h"

#include "engine/core/game_object.h"
#include "game/audio/sfx.h"

namespace {
constexpr float kFlameStep = 0.1f;      // scale per frame while growing or shrinking
constexpr float kFlamesApart = 0.1f;    // seconds between pairs of flames
constexpr float kBurn = 0.2f;           // seconds at full height, and again before going out
constexpr float kShrinkStopAbove = 0.3f;
}  // namespace

bool LightningController::onMessage(std::string_view name, const ek::MessageArg&) {
  if (name == "OnAnimationAttack") OnAnimationAttack();
  else if (name == "Attack") Attack();
  else if (name == "OnUsePowerUp") OnUsePowerUp();
  else return false;
  return true;
}

void LightningController::OnAnimationAttack() {
  PlaySfx(sfxEffect);
  startRoutine(_Idle());
  startRoutine(_Fires());
}

ek::Routine LightningController::_Idle() { co_await ek::Wait(kFlamesApart); }

ek::Routine LightningController::_Fires() {
  // The right row sets the count; where the left row is shorter, the right flame lights alone.
  for (std::size_t i = 0; i < rightFires.size(); ++i) {
    if (ek::GameObject* fire = rightFires[i].get()) fire->setActive(true);
    if (i < leftFires.size())
      if (ek::GameObject* fire = leftFires[i].get()) fire->setActive(true);
    co_await ek::Wait(kFlamesApart);
  }
}

void LightningFireController::setScaleY(float y) { transform().setLocalScale({1, y, 1}); }

// Starts from the height saved in `awake`, since an earlier burn leaves the scale at `minScaleY`.
ek::Routine LightningFireController::_Burn() {
  float y = iniScaleY;
  setScaleY(y);
  while (transform().localScale().y < maxScaleY) {
    y += kFlameStep;
    setScaleY(y);
    co_await ek::NextFrame();
  }
  // Steps of 0.1 can overshoot, so the height is pinned to the maximum.
  setScaleY(maxScaleY);
  co_await ek::Wait(kBurn);
  y = transform().localScale().y;
  // With `minScaleY` 0 it shrinks to about 0.3, holds there, then drops to 0.
  while (transform().localScale().y > minScaleY + kShrinkStopAbove) {
    y -= kFlameStep;
    setScaleY(y);
    co_await ek::NextFrame();
  }
  co_await ek::Wait(kBurn);
  setScaleY(minScaleY);
  gameObject().setActive(false);
}
