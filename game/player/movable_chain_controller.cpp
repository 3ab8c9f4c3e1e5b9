/*
 * Arms a chain when a matching object enters its trigger. Nothing here turns the collider off
 * again after that, so a later entry just repeats the message to the object.
 */
#include "game/player/movable_chain_controller.h"

#include "engine/core/game_object.h"
#include "engine/physics/collider_2d.h"
#include "game/player/animation/animator_controller.h"

void MovableChainController::declareFields(ek::Fields& f) {
  f("tagId", tagId)("movableChainType", movableChainType)("chainSpeed", chainSpeed);
  f("chainCollider", chainCollider)("chainAnimator", chainAnimator);
}

void MovableChainController::awake() {
  if (ek::Collider2D* collider = chainCollider.get()) collider->setEnabled(false);
  // The clip name is built from the enum's name, giving "MoveUp" or "MoveDown", so those names
  // must match the animator's states.
  if (AnimatorController* animator = chainAnimator.get()) animator->PlayAnimation("Move" + ek::enumName(movableChainType));
}

void MovableChainController::onTriggerEnter2D(ek::Collider2D& other) {
  ek::GameObject& object = other.gameObject();
  if (!object.compareTag(ek::enumName(tagId))) return;
  if (ek::Collider2D* collider = chainCollider.get()) collider->setEnabled(true);
  // The collider is already on when the climber is told, and it goes on even for an object without
  // IMovableChain.
  if (auto* climber = object.getComponent<IMovableChain>()) climber->TouchingMovableChain(movableChainType, chainSpeed);
}
