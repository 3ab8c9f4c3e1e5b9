/*
 * Gives each kind of pick-up its start-up, its reaction to contacts and its effect on the owner.
 * After awake(), contacts arrive through the base class's touched(), which calls OnCollisionLayer
 * and, when the taking test passes, ObjectWasPickedUp. The hearts and the collectable freeze on a
 * ground layer, while a reward is stopped by a timer. Hearts and score go to a component looked up
 * on the owner; an owner without it gets nothing, yet the pick-up is still removed.
 */
#include "game/pickups/pick_ups.h"

#include "engine/core/world.h"
#include "engine/physics/collider_2d.h"
#include "engine/physics/rigid_body_2d.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/text.h"
#include "game/player/player_controller.h"

namespace CombatSystem2D {

namespace {

// Seconds between being taken and disappearing, per kind.
constexpr float kHeartControllerDelay = 0.12f;
constexpr float kHeartDelay = 0.2f;
constexpr float kCollectableDelay = 0.2f;
constexpr float kRewardDelay = 0.4f;
constexpr int kScorePerCollectable = 1000;
// A reward slows to a stop this long (seconds, drawn) after its first landing.
constexpr float kRewardStopMin = 0.4f, kRewardStopMax = 1;

}  // namespace

void GroundedPickUp::declareFields(ek::Fields& f) {
  PickUpGameObject::declareFields(f);
  f("groundLayerMask", groundLayerMask);
}

void GroundedPickUp::OnCollisionLayer(int layer) {
  if (!groundLayerMask.contains(layer)) return;
  // Lie still where it landed: nothing pushes it or pulls it down any more.
  if (collider2D) collider2D->setEnabled(false);
  // Once landed, a taken pick-up is removed without the delay set in awake(). touched() reads the
  // value after this call, so the change already counts for the same contact.
  destroyDelay = 0;
  if (!rigidbody2D) rigidbody2D = gameObject().getComponent<ek::RigidBody2D>();
  if (rigidbody2D) {
    rigidbody2D->setVelocity({});
    rigidbody2D->setIsKinematic(true);
  }
  if (collider2D) collider2D->setEnabled(true);
}

void HeartPickUpController::awake() {
  InitializeComponent();
  rigidbody2D = gameObject().getComponent<ek::RigidBody2D>();
  destroyDelay = kHeartControllerDelay;
}

void HeartPickUpController::ObjectWasPickedUp(ek::GameObject& owner) {
  if (auto* hero = owner.getComponent<PlayerController>()) hero->GiveHeart();
  destroyDelay = 0;  // gone at once, in the air or on the ground
}

void HeartPickUp::declareFields(ek::Fields& f) {
  GroundedPickUp::declareFields(f);
  f("healthPoints", healthPoints);
}

void HeartPickUp::awake() {
  // Has to run before `destroyDelay` is set below, or 0.2 s would become the lock-out in place of
  // the template's value.
  InitializeComponent();
  rigidbody2D = gameObject().getComponent<ek::RigidBody2D>();
  destroyDelay = kHeartDelay;
}

void HeartPickUp::ObjectWasPickedUp(ek::GameObject& owner) {
  if (auto* receiver = owner.getComponent<IHeartPickUp>()) receiver->ReceiveHealth(healthPoints);
}

void CollectablePickUp::declareFields(ek::Fields& f) {
  GroundedPickUp::declareFields(f);
  f("collectableSprites", collectableSprites)("floatingTextPrefab", floatingTextPrefab)("scorePoints", scorePoints);
}

void CollectablePickUp::awake() {
  InitializeComponent();
  rigidbody2D = gameObject().getComponent<ek::RigidBody2D>();
  destroyDelay = kCollectableDelay;
  // Without pictures the declared `scorePoints` stays in force.
  if (collectableSprites.empty()) return;
  int pick = world().random().range(0, static_cast<int>(collectableSprites.size()));
  if (auto* sprite = gameObject().getComponentInChildren<ek::SpriteRenderer>())
    sprite->sprite = collectableSprites[static_cast<std::size_t>(pick)];
  // Picture 0 gives 1000 points and picture 2 gives 3000, even when no sprite renderer was found
  // to show it.
  scorePoints = kScorePerCollectable * (pick + 1);
}

void CollectablePickUp::ObjectWasPickedUp(ek::GameObject& owner) {
  auto* receiver = owner.getComponent<ICollectablePickUp>();
  // Leaves before the label is made, so the floating score appears only when a receiver gets the
  // points.
  if (!receiver) return;
  if (!floatingTextPrefab.empty())
    if (ek::GameObject* label = world().instantiate(floatingTextPrefab, transform().position()))
      if (auto* text = label->getComponentInChildren<ek::Text>()) text->text = std::to_string(scorePoints);
  receiver->ReceiveScorePoints(scorePoints);
}

void RewardController::declareFields(ek::Fields& f) {
  PickUpGameObject::declareFields(f);
  f("stopped", stopped);
}

// Does without InitializeComponent, so `amount` keeps its declared value and the collider has to
// be fetched here.
void RewardController::awake() {
  // No lock-out: a reward may be taken as soon as it flies out.
  collider2D = gameObject().getComponent<ek::Collider2D>();
  destroyDelay = kRewardDelay;
}

// Ignores the layer, so the first contact with anything starts the timer. `stopped` is set before
// the routine starts, which keeps later contacts from starting another.
void RewardController::OnCollisionLayer(int) {
  if (stopped) return;
  stopped = true;
  startRoutine(_Stop());
}

ek::Routine RewardController::_Stop() {
  co_await ek::Wait(world().random().range(kRewardStopMin, kRewardStopMax));
  // Clears the speed once and leaves the body's kinematic setting alone, unlike the freeze in
  // GroundedPickUp.
  if (auto* body = gameObject().getComponent<ek::RigidBody2D>()) body->setVelocity({});
}

}  // namespace CombatSystem2D
