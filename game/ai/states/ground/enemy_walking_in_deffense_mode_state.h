#pragma once
// Defensive walk: side-steps a random way while facing the hero, walking forwards or backing
// away. It never turns round; it ends at a wall or ledge on the side it walks to, when the
// hero comes within its finishing sensor, or when it strays out of the range it recorded on
// its first entry.

#include <string>

#include "engine/core/object.h"
#include "game/ai/core/enemy_state.h"

class EnemyWalkingInDeffenseModeState : public EnemyState {
  EK_COMPONENT(EnemyWalkingInDeffenseModeState)
 public:
  float minX = -12;  // the range around the first entry's x
  float maxX = 12;
  float currentX = 0;
  ek::Handle<LayerChecker> blockCheckerFront, fallCheckerFront, blockCheckerBack, fallCheckerBack;
  ek::Handle<LayerChecker> finishStateVision;
  std::string walkFront;
  std::string walkInReverse;
  float moveSpeed = 2;
  float minTempX = 0;
  float maxTempX = 0;
  float directionX = 0;  // +1 right, -1 left; 0 before the first entry

  void OnEnterState() override;
  void OnUpdateState() override;
  bool StateCanBeExecuted() override;
  void OnExitState() override;
  void declareFields(ek::Fields& f) override;

 private:
  /// A wall or a ledge on the side it walks to, or the hero within the finishing sensor.
  bool mustStop();
};
