/*
 * Sets up the hero, runs its frame and wraps access to its body, sprite and animator. Setup claims
 * the singleton, fills the handles still empty and loads the counters; after that each frame
 * passes through two gates and then the handlers, which communicate only through the component's
 * fields. The small helpers at the end tolerate missing parts, so a partly built hero still runs.
 */
#include "game/player/player_controller.h"

#include "engine/core/singleton.h"
#include "engine/core/world.h"
#include "engine/physics/capsule_collider_2d.h"
#include "engine/physics/rigid_body_2d.h"
#include "engine/render/sprite_renderer.h"
#include "game/combat/damage_feedback_effect.h"
#include "game/combat/sword_controller.h"
#include "game/effects/sprite_fade_effect.h"
#include "game/flow/game_manager.h"
#include "game/flow/scene_helper.h"
#include "game/flow/scene_portal.h"
#include "game/flow/state_reporters.h"
#include "game/player/animation/animator_controller.h"
#include "game/player/sensors/dash_checker.h"

PlayerController* PlayerController::instance() {
  return ek::singletonInstance<PlayerController>([]() -> PlayerController* {
    ek::World& world = ek::World::current();
    // Menu scenes never get a hero of their own.
    if (SceneHelper::IsMenuScene(world.activeScene().name())) return nullptr;
    // Born at the last portal that has a spawn position, else at the origin.
    ek::Vec2 at;
    for (ScenePortal* portal : world.findObjectsOfType<ScenePortal>())
      if (portal->HasSpawnPosition()) at = portal->GetSpawnPosition();
    ek::GameObject* created = world.instantiate(kTemplatePath, at);
    return created ? created->getComponentInChildren<PlayerController>(true) : nullptr;
  });
}

void PlayerController::awake() {
  // A duplicate that fails to claim the slot stops here, before it looks up parts or loads
  // counters.
  if (!ek::claimSingleton(this)) return;
  if (!capsuleCollider2D) capsuleCollider2D = gameObject().getComponent<ek::CapsuleCollider2D>();
  if (!collider2D) collider2D = gameObject().getComponent<ek::Collider2D>();
  if (!rigidBody2D) rigidBody2D = gameObject().getComponent<ek::RigidBody2D>();
  // The template names its parts; a hero built without them finds them below itself.
  if (!spriteFadeEffect) spriteFadeEffect = gameObject().getComponentInChildren<SpriteFadeEffect>(true);
  if (!damageFeedbackEffect)
    damageFeedbackEffect = gameObject().getComponentInChildren<CombatSystem2D::DamageFeedbackEffect>(true);
  if (!swordController) swordController = gameObject().getComponentInChildren<SwordController>(true);
  if (!dashChecker) dashChecker = gameObject().getComponentInChildren<DashChecker>(true);
  playAnimation(AnimationId::Idle);
  LoadHeroVariables();
  // Without a manager godMode keeps its own value, true by default, and such a hero loses no
  // health in TakeDamage.
  if (GameManager* manager = GameManager::instance()) {
    godMode = manager->godMode;
    // Must follow LoadHeroVariables, which would otherwise overwrite the 1000 with the loaded
    // count.
    if (manager->getSouls) setSoulsNumber(1000);
  }
  playerCanMove = true;
  canFlip = true;
  canAttack = true;
}

// The hero's whole frame. Each handler sees the flag changes of the ones before it, so the
// order is part of the behaviour.
void PlayerController::update() {
  // Praying, healing or passing a door: stand still, keep falling.
  if (!isControlable) {
    // Only x is cleared, and again on each such frame, so gravity keeps acting. HandleControls is
    // skipped too, so the input snapshot keeps its last values meanwhile.
    setVelocity({0, velocity().y});
    return;
  }
  // A missing manager counts as not in game. Unlike the gate above, this one leaves the velocity
  // alone.
  if (GameManager* manager = GameManager::instance(); !manager || !manager->InGame()) return;

  HandleControls();
  HandleRecoverHealth();
  CheckWall();
  CheckGround();
  HandleGetOffGround();
  // Needs this frame's CheckGround, since landing ends a lunge. Starting one clears canAttack and
  // playerCanMove before the movement and attack handlers run.
  HandleDashAttack();
  UpdateMovement();
  UpdateLookDirection();
  HandleJump();
  HandleAttack();
  HandleWallMovement();
  ClimbLadder();
  HandleGrabOnWall();
  HandleDash();
  CheckRope();
  HandleRopeMovement();
  UpdateDustEffects();
}

void PlayerController::UpdatePosition(float x, float y) {
  // Clears the speed so that a hero moved in mid-fall, as Die does in god mode, does not arrive
  // still falling.
  setVelocity({});
  transform().setPosition({x, y, 0});
}

void PlayerController::UpdatePositionX(float x) { UpdatePosition(x, transform().position().y); }

void PlayerController::Hide() {
  if (SceneHelper::GetSceneIdFromName(world().activeScene().name()) == SceneId::Floor1) return;
  setSpriteAlpha(0);
}

bool PlayerController::spriteHidden() const {
  ek::GameObject* holder = spriteHolder.get();
  auto* sprite = holder ? holder->getComponent<ek::SpriteRenderer>() : nullptr;
  // Judges by alpha alone: a deactivated holder does not count as hidden, and a missing one gives
  // false.
  return sprite && sprite->color.a <= 0;
}

void PlayerController::setSpriteAlpha(float alpha) {
  ek::GameObject* holder = spriteHolder.get();
  // Writes white along with the alpha, so any tint on the sprite is lost.
  if (auto* sprite = holder ? holder->getComponent<ek::SpriteRenderer>() : nullptr) sprite->color = {1, 1, 1, alpha};
}

AnimatorController* PlayerController::GetAnimatorController() const { return animatorController.get(); }

void PlayerController::UpdateDustEffects() {
  // Read last in the frame, after the handlers have chosen the animation. Without an animator Idle
  // stands in, which turns both smokes off.
  AnimationId current = animatorController ? animatorController->currentAnimation : AnimationId::Idle;
  if (ek::GameObject* smoke = wallSmoke.get()) smoke->setActive(current == AnimationId::WallSliding);
  if (ek::GameObject* smoke = walkSmoke.get()) smoke->setActive(current == AnimationId::Run);
}

// ---- body helpers ----

ek::Vec2 PlayerController::velocity() const {
  ek::RigidBody2D* body = rigidBody2D.get();
  // Zero without a body, so tests such as "falling" (y below 0) come out false.
  return body ? body->velocity() : ek::Vec2{};
}

void PlayerController::setVelocity(ek::Vec2 v) {
  if (ek::RigidBody2D* body = rigidBody2D.get()) body->setVelocity(v);
}

void PlayerController::addImpulse(ek::Vec2 impulse) {
  // Adds to the current speed, which is why KnockBack calls setVelocity({}) first: at mass 1, a
  // run at 8 met by a push of -7 would still leave 1 forwards.
  if (ek::RigidBody2D* body = rigidBody2D.get()) body->addForce(impulse, ek::ForceMode2D::Impulse);
}

void PlayerController::setColliderEnabled(bool enabled) {
  if (ek::Collider2D* collider = collider2D.get()) collider->setEnabled(enabled);
}

void PlayerController::reshapeCapsule(const CapsuleData& shape) {
  if (ek::CapsuleCollider2D* capsule = capsuleCollider2D.get()) capsule->reshape(shape.offset, shape.size);
}

void PlayerController::playAnimation(AnimationId id) {
  if (AnimatorController* animator = animatorController.get()) animator->PlayAnimation(id);
}
