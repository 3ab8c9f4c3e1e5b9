#pragma once
// Sword, axe and claw fighters that idle, chase along the ground and strike.

#include "game/ai/core/enemy_controllers.h"
#include "game/ai/states/attack/enemy_melee_attack_state.h"
#include "game/ai/states/attack/enemy_reaction_states.h"
#include "game/ai/states/ground/enemy_chase_player_on_ground_state.h"
#include "game/ai/states/idle/enemy_idle_state.h"

// Skeleton: a random opening, then idle, chase, strike.
EK_ENEMY_CONTROLLER(SkeletonController, RandomStartSequenceEnemyController)
EK_ENEMY_STATE(SkeletonIdleState, EnemyIdleState)
EK_ENEMY_STATE(SkeletonChasePlayerState, EnemyChasePlayerOnGroundState)
EK_ENEMY_STATE(SkeletonAttackState, EnemyMeleeAttackState)

// SkeletonAxe: a slow, heavy swing.
EK_ENEMY_CONTROLLER(SkeletonAxeController, SequenceEnemyController)
EK_ENEMY_STATE(SkeletonAxeIdleState, EnemyIdleState)
EK_ENEMY_STATE(SkeletonAxeChasePlayerState, EnemyChasePlayerOnGroundState)
EK_ENEMY_STATE(SkeletonAxeSoftAttackState, EnemyMeleeAttackState)

// SkeletonStrong: two strikes in a row.
EK_ENEMY_CONTROLLER(SkeletonStrongController, SequenceEnemyController)
EK_ENEMY_STATE(SkeletonStrongIdleState, EnemyIdleState)
EK_ENEMY_STATE(SkeletonStrongChasePlayerState, EnemyChasePlayerOnGroundState)
EK_ENEMY_STATE(SkeletonStrongAttack1State, EnemyMeleeAttackState)
EK_ENEMY_STATE(SkeletonStrongAttack2State, EnemyMeleeAttackState)

// GhostWarrior.
EK_ENEMY_CONTROLLER(GhostWarriorController, SequenceEnemyController)
EK_ENEMY_STATE(GhostWarriorIdleState, EnemyIdleState)
EK_ENEMY_STATE(GhostWarriorChasePlayerState, EnemyChasePlayerOnGroundState)
EK_ENEMY_STATE(GhostWarriorAttackState, EnemyMeleeAttackState)

// GhostWolf: random choices, a fast bite.
EK_ENEMY_CONTROLLER(GhostWolfController, RandomEnemyController)
EK_ENEMY_STATE(GhostWolfIdleState, EnemyIdleState)
EK_ENEMY_STATE(GhostWolfChasePlayerState, EnemyChasePlayerOnGroundState)
EK_ENEMY_STATE(GhostWolfBiteAttackState, EnemyMeleeAttackState)

// KatanaSoldier.
EK_ENEMY_CONTROLLER(KatanaSoldierController, SequenceEnemyController)
EK_ENEMY_STATE(KatanaSoldierIdleState, EnemyIdleState)
EK_ENEMY_STATE(KatanaSoldierChasePlayerState, EnemyChasePlayerOnGroundState)
EK_ENEMY_STATE(KatanaSoldierAttack, EnemyMeleeAttackState)

// BigCultist: random choices between a soft and a heavy blow; flinches when hit.
EK_ENEMY_CONTROLLER(BigCultistController, RandomEnemyController)
EK_ENEMY_STATE(BigCultistIdleState, EnemyIdleState)
EK_ENEMY_STATE(BigCultistChasePlayerState, EnemyChasePlayerOnGroundState)
EK_ENEMY_STATE(BigCultistSoftAttackState, EnemyMeleeAttackState)
EK_ENEMY_STATE(BigCultistHeavyAttackState, EnemyMeleeAttackState)
EK_ENEMY_STATE(BigCultistHurtState, EnemyHurtState)

// EvilWizard: random choices between a soft and a heavy spell-blade.
EK_ENEMY_CONTROLLER(EvilWizardController, RandomEnemyController)
EK_ENEMY_STATE(EvilWizardIdleState, EnemyIdleState)
EK_ENEMY_STATE(EvilWizardChasePlayerState, EnemyChasePlayerOnGroundState)
EK_ENEMY_STATE(EvilWizardSoftAttackState, EnemyMeleeAttackState)
EK_ENEMY_STATE(EvilWizardHeavyAttackState, EnemyMeleeAttackState)
