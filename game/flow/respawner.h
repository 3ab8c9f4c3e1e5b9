#pragma once
/// Keeps one enemy alive at a spot while the spot is on screen: when the enemy it spawned is
/// gone, it waits `spawnDelay`, shows the optional spawn effect and creates the next one.
/// Off screen (told through an InvisibleReporter) it stops a spawn under way and waits.

#include <string>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "game/world/invisible_report.h"

namespace AI::SpawnSystem {

class Respawner : public ek::Component, public InvisibleReport {
  EK_COMPONENT(Respawner)

 public:
  /// Seconds from the last enemy's death (or the first sighting) to the next spawn.
  float spawnDelay = 2;
  /// Seconds a new enemy waits before it is sent to `targetPosition`.
  float waitExecution = 2;
  /// The live spawned enemy; reads null once it has been destroyed.
  ek::Handle<ek::GameObject> currentEnemy;
  /// Template path of the enemy; empty spawns nothing.
  std::string enemyPrefab;
  /// Template path of an effect shown where the enemy appears; optional.
  std::string spawnEffect;
  /// Where a flying enemy goes after it appeared.
  ek::Handle<ek::GameObject> targetPosition;
  /// A spawn routine is running.
  bool startSpawn = false;
  /// Spawning is allowed: set while the spot is on screen.
  bool active = false;

  void declareFields(ek::Fields& f) override;
  void report(nlohmann::json& entry) const override;
  void awake() override;
  void update() override;

  /// Stops a spawn under way and pauses spawning until OnVisible.
  void OnInvisible() override;
  void OnVisible() override { active = true; }

 private:
  ek::Routine _Spawn();
  ek::RoutineRef spawnRoutine_;
};

}  // namespace AI::SpawnSystem
