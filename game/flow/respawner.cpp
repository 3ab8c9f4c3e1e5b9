#include "game/flow/respawner.h"

#include <nlohmann/json.hpp>

#include "engine/core/world.h"

namespace AI::SpawnSystem {

namespace {
void flattenZ(ek::Transform& t) {
  ek::Vec3 p = t.position();
  t.setPosition({p.x, p.y, 0});
}
}  // namespace

void Respawner::declareFields(ek::Fields& f) {
  f("spawnDelay", spawnDelay)("waitExecution", waitExecution)("enemyPrefab", enemyPrefab)(
      "spawnEffect", spawnEffect)("targetPosition", targetPosition)("active", active);
}

void Respawner::report(nlohmann::json& entry) const {
  entry["respawner"] = {{"active", active}, {"startSpawn", startSpawn}, {"hasEnemy", static_cast<bool>(currentEnemy)}};
}

void Respawner::awake() {
  flattenZ(transform());
  if (ek::GameObject* target = targetPosition.get()) flattenZ(target->transform());
}

void Respawner::update() {
  if (active && !currentEnemy && !startSpawn) spawnRoutine_ = startRoutine(_Spawn());
}

void Respawner::OnInvisible() {
  active = false;
  stopRoutine(spawnRoutine_);
  // A stopped routine never reaches its own clean-up; clearing the flag here is what lets
  // spawning resume once the spot is seen again.
  startSpawn = false;
}

ek::Routine Respawner::_Spawn() {
  startSpawn = true;
  co_await ek::Wait(spawnDelay);
  ek::Vec3 at = transform().position();
  if (!spawnEffect.empty()) world().instantiate(spawnEffect, at);
  if (!enemyPrefab.empty()) {
    currentEnemy = world().instantiate(enemyPrefab, at, transform().rotation());
    co_await ek::Wait(waitExecution);
    // Sending a flying enemy on to targetPosition needs the enemy's state machine; until it
    // exists the enemy stays where it appeared.
  }
  startSpawn = false;
}

}  // namespace AI::SpawnSystem
