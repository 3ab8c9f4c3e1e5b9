#pragma once
// Awakening: a dormant pose until the hero touches its sensor, then the waking clip plays for
// `awakeDuration` and the state finishes. It awakens once per enemy life.

#include <string>

#include "engine/core/object.h"
#include "game/ai/core/enemy_state.h"

class EnemyActivationState : public EnemyState {
  EK_COMPONENT(EnemyActivationState)
 public:
  std::string awakeAnimation;
  ek::Handle<LayerChecker> enemyActivationVision;
  float awakeDuration = 0;
  bool awakening = false;

  void OnEnterState() override {}
  void OnUpdateState() override;
  void OnExitState() override {}
  void declareFields(ek::Fields& f) override;

 private:
  ek::Routine _Awake();
};
