#pragma once
// Enemies that walk or fly a point list, and the flying demon that only hovers.

#include "game/ai/core/enemy_controllers.h"
#include "game/ai/states/ground/follow_way_points_walking_state.h"
#include "game/ai/states/idle/enemy_idle_state.h"

EK_ENEMY_CONTROLLER(CentinelController, FirstStateOnlyEnemyController)
EK_ENEMY_STATE(CentinelFlyState, FollowWayPointsWalkingState)

EK_ENEMY_CONTROLLER(MecaSpiderController, FirstStateOnlyEnemyController)
EK_ENEMY_STATE(MecaSpiderFollowPointsState, FollowWayPointsWalkingState)

EK_ENEMY_CONTROLLER(SkullSpiderController, FirstStateOnlyEnemyController)
EK_ENEMY_STATE(SkullSpiderFollowPathState, FollowWayPointsWalkingState)

EK_ENEMY_CONTROLLER(FlyingDemonController, SequenceEnemyController)
EK_ENEMY_STATE(FlyingDemonIdleState, EnemyIdleState)
