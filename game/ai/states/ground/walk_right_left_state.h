#pragma once
// Back-and-forth patrol: walks the way it faces and turns at walls and ledges. Ends by its
// exit time.

#include "engine/core/object.h"
#include "game/ai/core/enemy_state.h"

class WalkRightLeftState : public EnemyState {
  EK_COMPONENT(WalkRightLeftState)
 public:
  ek::Handle<LayerChecker> blockChecker;
  ek::Handle<LayerChecker> fallChecker;
  ek::Handle<LayerChecker> groundChecker;  // carried, not consulted
  float moveSpeed = 2;                     // units/s

  void OnEnterState() override {}
  void OnUpdateState() override;
  void OnExitState() override {}
  void declareFields(ek::Fields& f) override;
};
