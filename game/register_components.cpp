/*
 * Adds the game's component types to the engine's registry, one call per type, and finally passes
 * the same registry on to the function that adds the enemies' components. Each call names its type
 * as a template argument, so a new component needs both its header among the includes and its own
 * line in the list. Some headers declare several components, so the includes and the calls do not
 * match one to one.
 */
#include "game/ai/register_enemy_components.h"
#include "game/audio/animation_sfx.h"
#include "game/audio/audio_manager.h"
#include "game/camera/area_manager.h"
#include "game/camera/background.h"
#include "game/camera/background_controller.h"
#include "game/camera/camera_background_controller.h"
#include "game/camera/camera_controller.h"
#include "game/camera/explosion_flash.h"
#include "game/camera/parallax_controller.h"
#include "game/camera/texture_offset.h"
#include "game/combat/basic_projectile_controller.h"
#include "game/combat/combat_meele_game_object.h"
#include "game/combat/damage_deliver.h"
#include "game/combat/damage_feedback_effect.h"
#include "game/combat/melee_combat_weapon.h"
#include "game/combat/melee_variants.h"
#include "game/combat/one_shoot_controller.h"
#include "game/combat/shield_game_object.h"
#include "game/combat/sword_controller.h"
#include "game/combat/training_target.h"
#include "game/combat/weapon_object_animation_controller.h"
#include "game/effects/alpha_blink_effect.h"
#include "game/effects/blink_effect.h"
#include "game/effects/blood_splat.h"
#include "game/effects/canvas_fade_effect.h"
#include "game/effects/combat_effects.h"
#include "game/effects/remove_ground_effect.h"
#include "game/effects/splat_particles.h"
#include "game/effects/sprite_motion_effects.h"
#include "game/effects/sprite_fade_effect.h"
#include "game/flow/game_manager.h"
#include "game/flow/level_manager.h"
#include "game/flow/respawner.h"
#include "game/flow/room_door.h"
#include "game/flow/room_markers.h"
#include "game/flow/scene_helper.h"
#include "game/flow/scene_manager2.h"
#include "game/flow/scene_portal.h"
#include "game/inventory/hero_inventory_repository.h"
#include "game/inventory/inventory_repository.h"
#include "game/inventory/store_inventory_repository.h"
#include "game/inventory/store_merchant.h"
#include "game/localisation/localisation.h"
#include "game/localisation/localised_texts.h"
#include "game/persistence/game_persistence_system.h"
#include "game/persistence/persistent_game_object.h"
#include "game/persistence/save_system.h"
#include "game/pickups/chest_controller.h"
#include "game/pickups/pick_ups.h"
#include "game/pickups/soul_controller.h"
#include "game/player/animation/animation_position.h"
#include "game/player/animation/animator_controller.h"
#include "game/player/input/joysticks_ui_controller.h"
#include "game/player/input/touch_overlay_controls.h"
#include "game/player/movable_chain_controller.h"
#include "game/player/player_controller.h"
#include "game/player/player_dead_body.h"
#include "game/player/player_shadow_power_up.h"
#include "game/player/rope_emulation.h"
#include "game/player/sensors/dash_checker.h"
#include "game/player/sensors/dash_object.h"
#include "game/player/sensors/layer_checker.h"
#include "game/register_components.h"
#include "game/services/achievement_unlocker.h"
#include "game/services/advertising.h"
#include "game/services/play_services_controller.h"
#include "game/services/services_screen.h"
#include "game/settings/settings_controller.h"
#include "game/ui/dialog_ui.h"
#include "game/ui/dialogue_item.h"
#include "game/ui/dialogue_ui.h"
#include "game/ui/focus_scroller.h"
#include "game/ui/game_over_screen.h"
#include "game/ui/hero_inventory_ui.h"
#include "game/ui/in_game_items_ui.h"
#include "game/ui/inventory_button.h"
#include "game/ui/inventory_ui.h"
#include "game/ui/chapter_hand_indicator.h"
#include "game/ui/chapter_screen.h"
#include "game/ui/items_screen.h"
#include "game/ui/level_up_parameter_view.h"
#include "game/ui/level_up_screen.h"
#include "game/ui/slot_view.h"
#include "game/ui/hud.h"
#include "game/ui/hud_title_fade.h"
#include "game/ui/loading_screen.h"
#include "game/ui/loading_screen_controller.h"
#include "game/ui/main_screen.h"
#include "game/ui/main_screen_controller.h"
#include "game/ui/pause_menu.h"
#include "game/ui/save_failure_notice.h"
#include "game/ui/settings_screen.h"
#include "game/ui/slot_item_ui.h"
#include "game/ui/slots_screen.h"
#include "game/ui/status_bar_ui.h"
#include "game/ui/text_writer_ui.h"
#include "game/ui/world_label.h"
#include "game/world/auto_desactivate.h"
#include "game/world/auto_destroy.h"
#include "game/world/crumbling_ground.h"
#include "game/world/fire_place_controller.h"
#include "game/world/follow_way_points.h"
#include "game/world/follow_way_points_controller.h"
#include "game/world/invisible_reporter.h"
#include "game/world/breakable_platform_controller.h"
#include "game/world/hazards/breakables.h"
#include "game/world/hazards/chain_saw_controller.h"
#include "game/world/hazards/lava.h"
#include "game/world/hazards/laser_controller.h"
#include "game/world/hazards/lightning.h"
#include "game/world/hazards/small_hazards.h"
#include "game/world/hazards/turrets.h"
#include "game/world/lever_controller.h"
#include "game/world/movable_platform_controller.h"
#include "game/world/move_trap.h"
#include "game/world/pendulum_controller.h"
#include "game/world/platform_chain.h"
#include "game/world/platform_switch_parent.h"
#include "game/world/snake_body.h"
#include "game/world/vehicles/floating_vehicle_controller.h"
#include "game/world/vehicles/vehicle_parts.h"
#include "game/world/wave_movement.h"
#include "game/world/way_point_manager.h"
#include "game/world/way_points_manager.h"

#include "engine/data/registry.h"

// The registry belongs to the caller and is filled in place; nothing is returned. A type in a
// namespace is written with its full name, which matters where two types share a short name.
void registerGameComponents(ek::ComponentRegistry& registry) {
  registry.add<SaveSystem>();
  // The class sits in the Persistence namespace, unlike SaveSystem and PersistentGameObject beside
  // it, so the prefix is required.
  registry.add<Persistence::GamePersistenceSystem>();
  registry.add<PersistentGameObject>();
  registry.add<GameManager>();
  registry.add<SceneHelper>();
  registry.add<SceneManager2>();
  registry.add<ScenePortal>();
  registry.add<LevelManager>();
  registry.add<LoadingScreen>();
  registry.add<LoadingScreenController>();
  registry.add<GameOverScreen>();
  registry.add<SaveFailureNotice>();
  registry.add<CanvasFadeEffect>();
  registry.add<Advertising>();
  // DashChecker reaches this component through PlayerController::instance() and treats the hero as
  // not airborne while there is none.
  registry.add<PlayerController>();
  registry.add<JoysticksUIController>();
  registry.add<HUD>();
  registry.add<StatusBarUI>();
  registry.add<HudTitleFade>();
  registry.add<SoulController>();
  // The pick-ups from here to RewardController are in CombatSystem2D, while SoulController before
  // them and ChestController after them are not.
  registry.add<CombatSystem2D::HeartPickUpController>();
  registry.add<CombatSystem2D::HeartPickUp>();
  registry.add<CombatSystem2D::CollectablePickUp>();
  registry.add<CombatSystem2D::RewardController>();
  registry.add<ChestController>();
  registry.add<FirePlaceController>();
  registry.add<LevelUpScreen>();
  // This type and the next two have no include of the same name; look for them in the screen and
  // view headers under game/ui.
  registry.add<PlayerParameterView>();
  registry.add<LevelScreen>();
  registry.add<HandIndicatorController>();
  registry.add<AnimationSfx>();
  registry.add<AudioManager>();
  registry.add<AnimatorController>();
  registry.add<AnimationPosition>();
  registry.add<TouchOverlayControls>();
  // DashChecker depends on the other two sensor types: it finds targets through a LayerChecker
  // handle and looks for a DashObject on the target when it has been used. Without a LayerChecker
  // it never gets a target.
  registry.add<LayerChecker>();
  registry.add<DashChecker>();
  registry.add<DashObject>();
  registry.add<CameraController>();
  registry.add<AreaManager>();
  registry.add<Background>();
  registry.add<BackgroundController>();
  registry.add<CameraBackgroundController>();
  registry.add<ExplosionFlash>();
  registry.add<ParallaxController>();
  registry.add<TextureOffset>();
  // The namespace does not follow the folder: the type is in AI::SpawnSystem, but its header is
  // under game/flow.
  registry.add<AI::SpawnSystem::Respawner>();
  registry.add<AutoDestroy>();
  // AutoDestroy and AutoDesactivate both have their headers in game/world, yet only the second is
  // in CombatSystem2D.
  registry.add<CombatSystem2D::AutoDesactivate>();
  // Can tell a DashObject that another renderer has come into view, which gives the object its own
  // layer back.
  registry.add<InvisibleReporter>();
  registry.add<SpriteFadeEffect>();
  registry.add<WorldLabel>();
  registry.add<RoomDoor>();
  // The next three room components have no headers of their own name; room_door.h and
  // room_markers.h are the room headers to search.
  registry.add<RoomDoorPlayerChecker>();
  registry.add<RoomPlayerCheck>();
  registry.add<RoomPortal>();
  registry.add<DamageDeliver>();
  registry.add<ShieldGameObject>();
  registry.add<CombatSystem2D::DamageFeedbackEffect>();
  // This is the global SwordController. CombatSystem2D::SwordController two lines below is a
  // different class, so both lines are needed and the prefix decides which one is meant.
  registry.add<SwordController>();
  registry.add<MeleeController>();
  registry.add<CombatSystem2D::SwordController>();
  registry.add<CombatSystem2D::CombatMeeleGameObject>();
  registry.add<MeleeCombatWeapon>();
  registry.add<CombatSystem2D::OneShootController>();
  registry.add<CombatSystem2D::BasicProjectileController>();
  registry.add<WeaponObjectAnimationController>();
  registry.add<TrainingTarget>();
  registry.add<PlayerDeadBody>();
  registry.add<PlayerShadowPowerUp>();
  registry.add<BlinkEffect>();
  registry.add<AlphaBlinkEffect>();
  // GrowUpEffect, ColorizeSprite and ShakeObject have no includes named after them, unlike the two
  // blink effects above.
  registry.add<GrowUpEffect>();
  registry.add<ColorizeSprite>();
  registry.add<ShakeObject>();
  // SplatParticles and SplatParticle are separate types that differ by one letter; removing either
  // line as a duplicate would leave one unregistered.
  registry.add<SplatParticles>();
  registry.add<SplatParticle>();
  registry.add<RayCastSplat>();
  registry.add<BloodSplat>();
  // These three effects need the CombatSystem2D prefix, although the sprite effects above and
  // RemoveGroundEffect below do without one.
  registry.add<CombatSystem2D::ShootEffect>();
  registry.add<CombatSystem2D::CrashEffect>();
  registry.add<CombatSystem2D::FireEffect>();
  registry.add<RemoveGroundEffect>();
  // The general repository and its hero and store counterparts are each added under their own
  // type; adding one does not stand in for the others.
  registry.add<InventorySystem::InventoryRepository>();
  registry.add<InventorySystem::HeroInventoryRepository>();
  registry.add<InventorySystem::StoreInventoryRepository>();
  registry.add<InventorySystem::StoreMerchant>();
  registry.add<InventorySystem::InventoryUI>();
  registry.add<InventorySystem::HeroInventoryUI>();
  registry.add<InventorySystem::InGameItemsUI>();
  registry.add<InventorySystem::InventoryShortcut>();
  registry.add<InventorySystem::ItemsScreen>();
  registry.add<InventorySystem::HeroItemsScreen>();
  registry.add<InventorySystem::EquippedPotionsScreen>();
  // The three slot views are separate components for the store, the hero's items and the in-game
  // display, so a new kind of slot needs its own line too.
  registry.add<InventorySystem::SlotStoreView>();
  registry.add<InventorySystem::SlotHeroItemView>();
  registry.add<InventorySystem::SlotInGameView>();
  // The InventorySystem group ends above; StatusScreen and InventoryButton are named without that
  // prefix.
  registry.add<StatusScreen>();
  registry.add<InventoryButton>();
  registry.add<DialogueItem>();
  // Not to be confused with DialogUI further down, which is a separate component with its own
  // header, dialog_ui.h.
  registry.add<DialogueUI>();
  registry.add<TextWriterUI>();
  registry.add<FocusScroller>();
  // WayPointsManager and WayPointManager are two classes with two headers, told apart by a single
  // letter. Check the spelling when adding or removing either.
  registry.add<WayPointsManager>();
  registry.add<WayPointManager>();
  registry.add<FollowWayPoints>();
  registry.add<FollowWayPointsController>();
  registry.add<FollowWayPointsActivator>();
  registry.add<WaveMovement>();
  registry.add<WaveMovementGameObject>();
  // Head and body are separate components, so an object can carry one without the other;
  // snake_body.h is the only include named after the snake.
  registry.add<SnakeHeadController>();
  registry.add<SnakeBodyController>();
  // The rope's links are plain game objects held by handle, so this one component drives the whole
  // rope and the links need no rope component of their own.
  registry.add<RopeEmulation>();
  registry.add<MovableChainController>();
  registry.add<PlatformSwitchParent>();
  registry.add<MoveTrap>();
  registry.add<TrapActivator>();
  registry.add<LeverController>();
  // Neither BlockerMechanism nor ColliderSwitch below has an include of its own name, so find the
  // declaring header before changing the includes for this group.
  registry.add<BlockerMechanism>();
  registry.add<CrumblingGroundMechanism>();
  registry.add<ColliderSwitch>();
  registry.add<MovablePlatformController>();
  registry.add<GameObjectRotation>();
  registry.add<PlatformChainManager>();
  registry.add<PlatformChainTrapController>();
  registry.add<PendulumController>();
  registry.add<BreakablePlatformController>();
  registry.add<LaserController>();
  // The three turret types share the turrets.h header, so that include must stay as long as any of
  // them is registered.
  registry.add<TurretHalfMoon>();
  registry.add<TurretPlayerChaser>();
  registry.add<TurretLaserActivator>();
  registry.add<ChainSawController>();
  // Tank and ball are added separately, as are the two lightning types below; lava.h and
  // lightning.h each serve a pair.
  registry.add<LavaTankController>();
  registry.add<LavaBallController>();
  registry.add<LightningController>();
  registry.add<LightningFireController>();
  // From here to EnergyController no type has a header of its own name. They come from headers
  // that gather several components, so dropping one line does not mean its include can go.
  registry.add<PropContainerController>();
  registry.add<LightsController>();
  registry.add<LightsFallController>();
  registry.add<FireThrowable>();
  registry.add<Shell>();
  registry.add<SpiderWebLauncher>();
  registry.add<EnergyController>();
  registry.add<FloatingVehicleController>();
  registry.add<VehicleFire>();
  registry.add<VehicleSkin>();
  registry.add<ChildCollision>();
  registry.add<DialogUI>();
  registry.add<SettingsController>();
  registry.add<Localisation>();
  registry.add<LocalisedTexts>();
  registry.add<MainScreen>();
  registry.add<MainScreenController>();
  registry.add<SlotsScreen>();
  registry.add<SlotItemUI>();
  registry.add<SettingsScreen>();
  registry.add<PauseMenu>();
  registry.add<PlayServicesController>();
  registry.add<AchievementUnlocker>();
  registry.add<ServicesScreen>();
  // The enemies' components go into the same registry through their own function, so a caller
  // needs only registerGameComponents() to get both sets.
  registerEnemyComponents(registry);
}
