#pragma once
// Armoured fighters that side-step defensively before they close in.

#include "game/ai/core/enemy_controllers.h"
#include "game/ai/states/attack/enemy_melee_attack_state.h"
#include "game/ai/states/attack/enemy_reaction_states.h"
#include "game/ai/states/ground/enemy_chase_player_on_ground_state.h"
#include "game/ai/states/ground/enemy_push_on_ground_state.h"
#include "game/ai/states/ground/enemy_walking_in_deffense_mode_state.h"
#include "game/ai/states/idle/enemy_idle_state.h"

// Knight: side-steps, slashes and charges; no hurt reaction.
EK_ENEMY_CONTROLLER(KnightController, SequenceEnemyController)
EK_ENEMY_STATE(KnightIdleState, EnemyIdleState)
EK_ENEMY_STATE(KnightWalkDeffenseState, EnemyWalkingInDeffenseModeState)
EK_ENEMY_STATE(KnightSlashAttackState, EnemyMeleeAttackState)
EK_ENEMY_STATE(KnightPushAttackState, EnemyPushOnGroundState)

// GoldKnight.
EK_ENEMY_CONTROLLER(GoldKnightController, RandomStartSequenceEnemyController)
EK_ENEMY_STATE(GoldKnightIdleState, EnemyIdleState)
EK_ENEMY_STATE(GoldKnightWalkDeffenseState, EnemyWalkingInDeffenseModeState)
EK_ENEMY_STATE(GoldKnightChasePlayerState, EnemyChasePlayerOnGroundState)
EK_ENEMY_STATE(GoldKnightAttackState, EnemyMeleeAttackState)
EK_ENEMY_STATE(GoldKnightHurtState, EnemyHurtState)

// Orc.
EK_ENEMY_CONTROLLER(OrcController, RandomStartSequenceEnemyController)
EK_ENEMY_STATE(OrcIdleState, EnemyIdleState)
EK_ENEMY_STATE(OrcWalkDeffenseState, EnemyWalkingInDeffenseModeState)
EK_ENEMY_STATE(OrcChasePlayerState, EnemyChasePlayerOnGroundState)
EK_ENEMY_STATE(OrcAttackState, EnemyMeleeAttackState)
EK_ENEMY_STATE(OrcHurtState, EnemyHurtState)
