#include "game/ai/register_enemy_components.h"

#include "engine/data/registry.h"
#include "game/ai/core/enemy_controllers.h"
#include "game/ai/enemies/medusa_controller.h"
#include "game/ai/perception/enemy_field_vision_controller.h"
#include "game/ai/states/attack/enemy_activation_state.h"
#include "game/ai/states/attack/enemy_reaction_states.h"
#include "game/ai/states/ground/enemy_chase_player_on_ground_state.h"
#include "game/ai/states/ground/enemy_climb_state.h"
#include "game/ai/states/ground/enemy_jump_states.h"
#include "game/ai/states/ground/enemy_walking_in_deffense_mode_state.h"
#include "game/ai/states/ground/walk_right_left_state.h"
#include "game/ai/states/idle/enemy_idle_state.h"

void registerEnemyComponents(ek::ComponentRegistry& registry) {
  // Generic controllers and states.
  registry.add<EnemyController>();
  registry.add<ZombieController>();
  registry.add<MedusaController>();
  registry.add<EnemyFieldVisionController>();
  registry.add<EnemyIdleState>();
  registry.add<EnemyIdleStateOne>();
  registry.add<EnemyIdleStateTwo>();
  registry.add<EnemyAttackState>();
  registry.add<EnemyHurtState>();
  registry.add<EnemyHurtStateOne>();
  registry.add<EnemyActivateShieldState>();
  registry.add<EnemyStompAttackState>();
  registry.add<EnemyChangeAnimationState>();
  registry.add<EnemyActivationState>();
  registry.add<WalkRightLeftState>();
  registry.add<EnemyChasePlayerOnGroundState>();
  registry.add<EnemyClimbState>();
  registry.add<EnemyJumpState>();
  registry.add<EnemyJumpRightLeftState>();
  registry.add<EnemyWalkingInDeffenseModeState>();
}
