/*
 * Opens a chest on a hit and flings out randomly chosen rewards one by one. TakeDamage starts the
 * _Open routine, which marks the chest as destroyed, then creates each reward, pushes it and waits
 * before the next. `destroyed` keeps later hits from opening it again, and a chest whose declared
 * fields already set it ignores hits from the start.
 */
#include "game/pickups/chest_controller.h"

#include "engine/animation/animator.h"
#include "engine/core/world.h"
#include "engine/physics/rigid_body_2d.h"
#include "game/audio/sfx.h"

namespace {

constexpr float kLeastShare = 0.7f;      // of maxObjectsToGive
constexpr float kSpawnInterval = 0.2f;   // seconds between rewards
// Each reward's impulse: a sideways push of 4 to 11 either way, and 12 or 13 up.
constexpr int kSideMin = 4, kSideMax = 12, kUpMin = 12, kUpMax = 14;

}  // namespace

void ChestController::declareFields(ek::Fields& f) {
  f("keyPrefab", keyPrefab)("collectables", collectables)("maxObjectsToGive", maxObjectsToGive)("destroyed", destroyed)(
      "openSfx", openSfx);
}

void ChestController::report(nlohmann::json& entry) const {
  entry["chest"] = {{"destroyed", destroyed}, {"given", given_}};
}

void ChestController::TakeDamage(int) {
  if (!destroyed) startRoutine(_Open());
}

ek::Routine ChestController::_Open() {
  if (auto* animator = gameObject().getComponentInChildren<ek::Animator>()) animator->play("Open");
  destroyed = true;
  gameObject().tag = "InactiveEnemy";
  ek::Random& random = world().random();
  // The limit stays a float, so a fraction adds one more reward: maxObjectsToGive 10 draws from 7
  // to 10, and 7.3 lets i run from 0 to 7, which is eight rewards.
  float count = random.range(kLeastShare * static_cast<float>(maxObjectsToGive), static_cast<float>(maxObjectsToGive));
  for (int i = 0; static_cast<float>(i) < count && !collectables.empty(); ++i) {
    const std::string& pick = collectables[static_cast<std::size_t>(random.range(0, static_cast<int>(collectables.size())))];
    if (ek::GameObject* reward = world().instantiate(pick, transform().position())) {
      float side = random.range(0, 2) == 0 ? -1.0f : 1.0f;
      ek::Vec2 impulse{side * static_cast<float>(random.range(kSideMin, kSideMax)), static_cast<float>(random.range(kUpMin, kUpMax))};
      if (auto* body = reward->getComponent<ek::RigidBody2D>()) body->addForce(impulse, ek::ForceMode2D::Impulse);
    }
    // Counts the turn even when instantiate gave no object.
    ++given_;
    co_await ek::Wait(kSpawnInterval);
  }
  // Plays one interval after the last reward, or without any wait when `collectables` is empty.
  PlaySfx(openSfx);
}
