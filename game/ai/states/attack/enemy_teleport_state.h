#pragma once
// Teleport: the enemy vanishes (its visibility relay switched off so that it does not fall
// asleep), waits, and reappears beside the hero or at a random point of its point list; a
// ground enemy with no ground at the new place goes back where it was.

#include "engine/core/game_object.h"
#include "engine/core/math.h"
#include "engine/core/object.h"
#include "game/ai/core/enemy_state.h"
#include "game/world/invisible_reporter.h"
#include "game/world/way_points_manager.h"

class EnemyTeleportState : public EnemyState {
  EK_COMPONENT(EnemyTeleportState)
 public:
  static constexpr float kHiddenSeconds = 0.5f;
  static constexpr float kNearestShare = 0.3f;  // the offset is drawn in [30 %, 100 %] of teleportOffset

  ek::Handle<ek::GameObject> teleportEffect;  // a child shown where the enemy vanished
  bool teleportNextToPlayer = false;
  ek::Vec2 teleportOffset;
  bool canFly = false;
  float teleportDelay = 1;
  ek::Handle<InvisibleReporter> invisibleReporter;
  ek::Handle<LayerChecker> enemyVision;
  ek::Handle<LayerChecker> groundChecker;
  ek::Vec2 teleportPosition;
  ek::Vec2 initialPosition;
  ek::Handle<WayPointsManager> wayPointsManager;

  bool StateCanBeExecuted() override;
  void OnEnterState() override;
  void OnExitState() override;
  void declareFields(ek::Fields& f) override;

 private:
  ek::Routine _Teleport();
  ek::Vec2 chooseDestination();
  /// +1 or -1 with even odds.
  float randomSide();
};
