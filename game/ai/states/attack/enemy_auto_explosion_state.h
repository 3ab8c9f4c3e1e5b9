#pragma once
// Self-destruct: once the hero touches its sensor the enemy blinks for `destroyDuration`,
// then bursts — hurting what of `explosionTargets` stands within `explosionRadius` once and
// leaving `explosionPrefab` as the effect — and is removed. The removal is not a death: no
// souls, no drop, no death broadcast.

#include <string>

#include "engine/core/object.h"
#include "engine/data/layer_mask.h"
#include "game/ai/core/enemy_state.h"

class EnemyAutoExplosionState : public EnemyState {
  EK_COMPONENT(EnemyAutoExplosionState)
 public:
  std::string explosionPrefab;
  std::string awakeAnimation;
  ek::Handle<LayerChecker> enemyActivationVision;
  float destroyDuration = 0;
  bool awakening = false;
  // The burst itself, until explosions of their own carry it.
  float explosionRadius = 1.5f;
  int explosionDamage = 20;
  ek::LayerMask explosionTargets;

  void OnEnterState() override {}
  void OnUpdateState() override;
  void OnExitState() override {}
  void declareFields(ek::Fields& f) override;

 private:
  ek::Routine _Countdown();
  void burst();
};
