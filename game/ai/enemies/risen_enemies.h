#pragma once
// Enemies that lie dormant until the hero comes close: they rise (or burst) first.

#include "game/ai/core/enemy_controllers.h"
#include "game/ai/states/attack/enemy_activation_state.h"
#include "game/ai/states/attack/enemy_auto_explosion_state.h"
#include "game/ai/states/attack/enemy_melee_attack_state.h"
#include "game/ai/states/attack/enemy_reaction_states.h"
#include "game/ai/states/ground/enemy_chase_player_on_ground_state.h"
#include "game/ai/states/idle/enemy_idle_state.h"

// TwistedCultist.
EK_ENEMY_CONTROLLER(TwistedCultistController, SequenceEnemyController)
EK_ENEMY_STATE(TwistedCultistIdleState, EnemyIdleState)
EK_ENEMY_STATE(TwistedCultistActivationState, EnemyActivationState)
EK_ENEMY_STATE(TwistedCultistChasePlayerState, EnemyChasePlayerOnGroundState)
EK_ENEMY_STATE(TwistedCultistAttackState, EnemyMeleeAttackState)
EK_ENEMY_STATE(TwistedCultistHurtState, EnemyHurtState)

// Worm: rises from the ground and bites where it stands.
EK_ENEMY_CONTROLLER(WormController, SequenceEnemyController)
EK_ENEMY_STATE(WormIdleState, EnemyIdleState)
EK_ENEMY_STATE(WormRiseState, EnemyActivationState)
EK_ENEMY_STATE(WormAttackState, EnemyMeleeAttackState)
EK_ENEMY_STATE(WormHurtState, EnemyHurtState)

// SkeletonPurple: chases and blows itself up.
EK_ENEMY_CONTROLLER(SkeletonPurpleController, SequenceEnemyController)
EK_ENEMY_STATE(SkeletonPurpleIdleState, EnemyIdleState)
EK_ENEMY_STATE(SkeletonPurpleChasePlayerState, EnemyChasePlayerOnGroundState)
EK_ENEMY_STATE(SkeletonPurpleAutoExplosionState, EnemyAutoExplosionState)
