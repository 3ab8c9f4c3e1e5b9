#pragma once
// The captain: patrols her points, chases and strikes, and jumps over a ledge instead of
// stopping at it.

#include "game/ai/core/enemy_controllers.h"
#include "game/ai/states/attack/enemy_melee_attack_state.h"
#include "game/ai/states/ground/enemy_chase_player_on_ground_state.h"
#include "game/ai/states/ground/enemy_jump_states.h"
#include "game/ai/states/ground/follow_way_points_walking_state.h"
#include "game/ai/states/idle/enemy_idle_state.h"

EK_ENEMY_STATE(CapitanaIdleState, EnemyIdleState)
EK_ENEMY_STATE(CapitanaPatrolStaste, FollowWayPointsWalkingState)
EK_ENEMY_STATE(CapitanaChasePlayerState, EnemyChasePlayerOnGroundState)
EK_ENEMY_STATE(CapitanaAttackState, EnemyMeleeAttackState)
EK_ENEMY_STATE(CapitanaJumpState, EnemyJumpState)

class CapitanaController : public SequenceEnemyController {
  EK_COMPONENT(CapitanaController)
 public:
  void OnIsGoingToFall() override {
    EK_ENEMY_TRACE("a ledge ahead: jump");
    ForceExecuteState<CapitanaJumpState>();
  }
};
