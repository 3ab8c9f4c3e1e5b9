/*
 * Adds the enemy AI's component types to the registry the caller passes in, one add call per type,
 * with no branches and no state kept here. A shared block comes first, then the types of
 * particular enemies, grouped by how they fight or move. A type built on a shared state has its
 * own line even though its base is listed too, so declaring a new enemy in an included header does
 * not put it in this list.
 */
#include "game/ai/register_enemy_components.h"

#include "engine/data/registry.h"
#include "game/ai/core/enemy_controllers.h"
#include "game/ai/core/weak_point.h"
#include "game/ai/debug/enemy_debug_overlay.h"
#include "game/ai/enemies/armoured_enemies.h"
#include "game/ai/enemies/capitana_controller.h"
#include "game/ai/enemies/leaping_enemies.h"
#include "game/ai/enemies/medusa_controller.h"
#include "game/ai/enemies/melee_enemies.h"
#include "game/ai/enemies/patrolling_enemies.h"
#include "game/ai/enemies/ranged_enemies.h"
#include "game/ai/enemies/risen_enemies.h"
#include "game/ai/perception/enemy_field_vision_controller.h"
#include "game/ai/perception/enemy_vision_profiles.h"
#include "game/ai/states/attack/enemy_activation_state.h"
#include "game/ai/states/attack/enemy_auto_explosion_state.h"
#include "game/ai/states/attack/enemy_lunge_attack_states.h"
#include "game/ai/states/attack/enemy_melee_attack_state.h"
#include "game/ai/states/attack/enemy_reaction_states.h"
#include "game/ai/states/attack/enemy_teleport_state.h"
#include "game/ai/states/ground/enemy_chase_player_on_ground_state.h"
#include "game/ai/states/ground/enemy_climb_state.h"
#include "game/ai/states/ground/enemy_jump_states.h"
#include "game/ai/states/ground/enemy_push_on_ground_state.h"
#include "game/ai/states/ground/enemy_walking_in_deffense_mode_state.h"
#include "game/ai/states/ground/follow_way_points_walking_state.h"
#include "game/ai/states/ground/walk_right_left_state.h"
#include "game/ai/states/ranged/enemy_one_shoot_state.h"
#include "game/ai/states/idle/enemy_idle_state.h"

// The header only forward-declares ComponentRegistry; calling its add template needs the full
// class from engine/data/registry.h, and the enemy headers supply the types it is given.
void registerEnemyComponents(ek::ComponentRegistry& registry) {
  // Generic controllers, sensors and states.
  registry.add<EnemyController>();
  registry.add<ZombieController>();
  // Medusa's controller sits in this shared block, and no states carrying its name are in the
  // list.
  registry.add<MedusaController>();
  registry.add<WeakPoint>();
  registry.add<EnemyDebugOverlay>();
  registry.add<EnemyFieldVisionController>();
  // A different class from the line above despite the shared short name. The namespace keeps the
  // C++ types from colliding, and its own kClassName, with the namespace in front, gives it a
  // distinct name in data.
  registry.add<EnemyFieldVision::EnemyFieldVisionController>();
  // The base of the Sorcerer, TwistedCultist, Worm and SkeletonPurple idle states below; those are
  // separate types with their own lines.
  registry.add<EnemyIdleState>();
  registry.add<EnemyIdleStateOne>();
  registry.add<EnemyIdleStateTwo>();
  registry.add<EnemyAttackState>();
  registry.add<EnemyHurtState>();
  registry.add<EnemyHurtStateOne>();
  registry.add<EnemyActivateShieldState>();
  registry.add<EnemyStompAttackState>();
  registry.add<EnemyChangeAnimationState>();
  // The base of both TwistedCultistActivationState and WormRiseState, so a change to its waking
  // logic reaches both enemies.
  registry.add<EnemyActivationState>();
  // Its countdown ends with the enemy's game object destroyed, not with a call to finish.
  registry.add<EnemyAutoExplosionState>();
  // The base of the TwistedCultist and Worm attack states; the One, Two and Three variants are
  // registered as types of their own.
  registry.add<EnemyMeleeAttackState>();
  registry.add<EnemyMeleeAttackStateOne>();
  registry.add<EnemyMeleeAttackStateTwo>();
  registry.add<EnemyMeleeAttackStateThree>();
  // The dash and jump attacks can be used as they are: their entry and exit hooks have empty
  // defaults that a derived state may override.
  registry.add<EnemyDashAttackState>();
  registry.add<EnemyJumpAttackState>();
  registry.add<EnemyTeleportState>();
  registry.add<WalkRightLeftState>();
  registry.add<EnemyChasePlayerOnGroundState>();
  registry.add<EnemyClimbState>();
  registry.add<EnemyJumpState>();
  registry.add<EnemyJumpRightLeftState>();
  registry.add<EnemyWalkingInDeffenseModeState>();
  registry.add<FollowWayPointsWalkingState>();
  registry.add<EnemyPushOnGroundState>();
  registry.add<EnemyOneShootState>();
  registry.add<EnemyOneShootAttackStateOne>();
  registry.add<EnemyOneShootAttackStateTwo>();
  registry.add<EnemyOneShootAttackStateOneThree>();
  // Enemies that keep their distance and shoot.
  registry.add<SorcererController>();
  registry.add<SorcererIdleState>();
  // Built on EnemyOneShootState from the shared block, so the Sorcerer's shot follows changes made
  // there.
  registry.add<SorcererAttackState>();
  // Armoured fighters that side-step defensively before they close in.
  registry.add<KnightController>();
  registry.add<KnightIdleState>();
  registry.add<KnightWalkDeffenseState>();
  // The Knight set has two attack types and no chase or hurt type, while GoldKnight and Orc below
  // list one of each.
  registry.add<KnightSlashAttackState>();
  registry.add<KnightPushAttackState>();
  registry.add<GoldKnightController>();
  registry.add<GoldKnightIdleState>();
  registry.add<GoldKnightWalkDeffenseState>();
  registry.add<GoldKnightChasePlayerState>();
  registry.add<GoldKnightAttackState>();
  registry.add<GoldKnightHurtState>();
  registry.add<OrcController>();
  registry.add<OrcIdleState>();
  registry.add<OrcWalkDeffenseState>();
  registry.add<OrcChasePlayerState>();
  registry.add<OrcAttackState>();
  registry.add<OrcHurtState>();
  // The captain: patrols her points, chases and strikes, and jumps over ledges.
  registry.add<CapitanaIdleState>();
  // The spelling Staste belongs to the type itself, so the argument must match it to compile.
  registry.add<CapitanaPatrolStaste>();
  registry.add<CapitanaChasePlayerState>();
  registry.add<CapitanaAttackState>();
  registry.add<CapitanaJumpState>();
  // Here the controller follows its states; the other families list it first.
  registry.add<CapitanaController>();
  // Enemies that leap or dash at the hero, and the hopping toad.
  registry.add<DemonPlayerController>();
  // No controller carries the DemonNinja prefix; DemonPlayerController is the one listed with
  // these four states.
  registry.add<DemonNinjaIdleState>();
  registry.add<DemonNinjaChasePlayerState>();
  registry.add<DemonNinjaMeleeAttackState>();
  registry.add<DemonNinjaDashAttackState>();
  registry.add<DemonShadowController>();
  registry.add<DemonShadowIdleState>();
  registry.add<DemonShadowPatrolState>();
  registry.add<DemonShadowChasePlayerState>();
  registry.add<DemonShadowJumpAttackState>();
  registry.add<HatManController>();
  registry.add<HatManIdleState>();
  registry.add<HatManChasePlayerState>();
  // This name and KatanaSoldierAttack lack the State suffix, so a search for that suffix misses
  // them.
  registry.add<HatManJumpAttack>();
  registry.add<HellToadController>();
  registry.add<HellToadIdleState>();
  registry.add<HellToadChasePlayerState>();
  // Sword, axe and claw fighters that idle, chase along the ground and strike.
  registry.add<SkeletonController>();
  registry.add<SkeletonIdleState>();
  registry.add<SkeletonChasePlayerState>();
  registry.add<SkeletonAttackState>();
  registry.add<SkeletonAxeController>();
  registry.add<SkeletonAxeIdleState>();
  registry.add<SkeletonAxeChasePlayerState>();
  registry.add<SkeletonAxeSoftAttackState>();
  registry.add<SkeletonStrongController>();
  registry.add<SkeletonStrongIdleState>();
  registry.add<SkeletonStrongChasePlayerState>();
  registry.add<SkeletonStrongAttack1State>();
  registry.add<SkeletonStrongAttack2State>();
  registry.add<GhostWarriorController>();
  registry.add<GhostWarriorIdleState>();
  registry.add<GhostWarriorChasePlayerState>();
  registry.add<GhostWarriorAttackState>();
  registry.add<GhostWolfController>();
  registry.add<GhostWolfIdleState>();
  registry.add<GhostWolfChasePlayerState>();
  registry.add<GhostWolfBiteAttackState>();
  registry.add<KatanaSoldierController>();
  registry.add<KatanaSoldierIdleState>();
  registry.add<KatanaSoldierChasePlayerState>();
  registry.add<KatanaSoldierAttack>();
  registry.add<BigCultistController>();
  registry.add<BigCultistIdleState>();
  registry.add<BigCultistChasePlayerState>();
  registry.add<BigCultistSoftAttackState>();
  registry.add<BigCultistHeavyAttackState>();
  registry.add<BigCultistHurtState>();
  registry.add<EvilWizardController>();
  registry.add<EvilWizardIdleState>();
  registry.add<EvilWizardChasePlayerState>();
  registry.add<EvilWizardSoftAttackState>();
  registry.add<EvilWizardHeavyAttackState>();
  // Enemies that walk or fly a point list, and the flying demon that only hovers.
  registry.add<CentinelController>();
  registry.add<CentinelFlyState>();
  registry.add<MecaSpiderController>();
  registry.add<MecaSpiderFollowPointsState>();
  registry.add<SkullSpiderController>();
  registry.add<SkullSpiderFollowPathState>();
  registry.add<FlyingDemonController>();
  registry.add<FlyingDemonIdleState>();
  // Enemies that lie dormant until the hero comes close: they rise (or burst) first.
  registry.add<TwistedCultistController>();
  registry.add<TwistedCultistIdleState>();
  registry.add<TwistedCultistActivationState>();
  registry.add<TwistedCultistChasePlayerState>();
  registry.add<TwistedCultistAttackState>();
  registry.add<TwistedCultistHurtState>();
  registry.add<WormController>();
  registry.add<WormIdleState>();
  // Shares its base with TwistedCultistActivationState; unlike that enemy's set, the Worm's has no
  // chase type.
  registry.add<WormRiseState>();
  registry.add<WormAttackState>();
  registry.add<WormHurtState>();
  registry.add<SkeletonPurpleController>();
  registry.add<SkeletonPurpleIdleState>();
  registry.add<SkeletonPurpleChasePlayerState>();
  // Stands where the other two risen sets have a melee attack: it derives from
  // EnemyAutoExplosionState, so carrying it through removes the skeleton as well.
  registry.add<SkeletonPurpleAutoExplosionState>();
}
