/*
 * Runs the timed lives of three small effects: one is switched off after its delay and can be used
 * again, while the other two are destroyed.
 */
#include "game/effects/combat_effects.h"

#include <nlohmann/json.hpp>

#include "engine/core/game_object.h"
#include "engine/core/world.h"

namespace CombatSystem2D {

void ShootEffect::awake() {
  // Starts switched off; each later enable begins the countdown through onEnable.
  gameObject().setActive(false);
}

ek::Routine ShootEffect::_AutoDesactivate() {
  if (autoDesactivateRunning) co_await ek::NextFrame();
  autoDesactivateRunning = true;
  co_await ek::Wait(autoDesactivateDelay);
  gameObject().setActive(false);
  autoDesactivateRunning = false;
}

void CrashEffect::awake() { world().destroy(&gameObject(), autoDestroyDelay); }

ek::Routine FireEffect::_Grow() {
  currentScaleY = transform().localScale().y;
  while (currentScaleY < maxGrowScaleY) {
    float dt = world().clock().deltaTime();
    currentScaleY += growSpeed * dt;
    transform().setLocalScale({1, currentScaleY, 1});
    // Waits for a fraction of the last frame's time: a 0.02 s frame and a share of 0.2 give 0.004
    // s.
    co_await ek::Wait(dt * growDeltaDuration);
  }
  // The delay keeps the flame at full height for aliveDuration before it goes.
  world().destroy(&gameObject(), aliveDuration);
}

void FireEffect::report(nlohmann::json& entry) const { entry["fire"] = {{"scaleY", currentScaleY}}; }

}  // namespace CombatSystem2D
