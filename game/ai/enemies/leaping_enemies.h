#pragma once
// Enemies that leap or dash at the hero, and the hopping toad.

#include "game/ai/core/enemy_controllers.h"
#include "game/ai/states/attack/enemy_lunge_attack_states.h"
#include "game/ai/states/attack/enemy_melee_attack_state.h"
#include "game/ai/states/ground/enemy_chase_player_on_ground_state.h"
#include "game/ai/states/ground/enemy_jump_states.h"
#include "game/ai/states/ground/walk_right_left_state.h"
#include "game/ai/states/idle/enemy_idle_state.h"

// DemonNinja: chases, slashes and dashes through the hero.
EK_ENEMY_CONTROLLER(DemonPlayerController, SequenceEnemyController)
EK_ENEMY_STATE(DemonNinjaIdleState, EnemyIdleState)
EK_ENEMY_STATE(DemonNinjaChasePlayerState, EnemyChasePlayerOnGroundState)
EK_ENEMY_STATE(DemonNinjaMeleeAttackState, EnemyMeleeAttackState)
EK_ENEMY_STATE(DemonNinjaDashAttackState, EnemyDashAttackState)

// DemonShadow: patrols, chases and leaps.
EK_ENEMY_CONTROLLER(DemonShadowController, SequenceEnemyController)
EK_ENEMY_STATE(DemonShadowIdleState, EnemyIdleState)
EK_ENEMY_STATE(DemonShadowPatrolState, WalkRightLeftState)
EK_ENEMY_STATE(DemonShadowChasePlayerState, EnemyChasePlayerOnGroundState)
EK_ENEMY_STATE(DemonShadowJumpAttackState, EnemyJumpAttackState)

// HatMan.
EK_ENEMY_CONTROLLER(HatManController, SequenceEnemyController)
EK_ENEMY_STATE(HatManIdleState, EnemyIdleState)
EK_ENEMY_STATE(HatManChasePlayerState, EnemyChasePlayerOnGroundState)
EK_ENEMY_STATE(HatManJumpAttack, EnemyJumpAttackState)

// HellToad: hops back and forth for ever in its first state.
EK_ENEMY_CONTROLLER(HellToadController, FirstStateOnlyEnemyController)
EK_ENEMY_STATE(HellToadIdleState, EnemyIdleState)
EK_ENEMY_STATE(HellToadChasePlayerState, EnemyJumpRightLeftState)
