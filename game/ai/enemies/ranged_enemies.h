#pragma once
// Enemies that keep their distance and shoot.

#include "game/ai/core/enemy_controllers.h"
#include "game/ai/states/idle/enemy_idle_state.h"
#include "game/ai/states/ranged/enemy_one_shoot_state.h"

// Sorcerer: idles, then casts a single bolt at the hero, in turn.
EK_ENEMY_CONTROLLER(SorcererController, SequenceEnemyController)
EK_ENEMY_STATE(SorcererIdleState, EnemyIdleState)
EK_ENEMY_STATE(SorcererAttackState, EnemyOneShootState)
