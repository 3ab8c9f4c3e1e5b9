/*
 * Does for height what a ground chase does for x: computeDirection sets a vertical goal, and
 * StateCanBeExecuted decides both whether to start and whether to go on. An update moves the enemy
 * only after that check passes. Exit clears the body's velocity on both axes.
 */
#include "game/ai/states/ground/enemy_climb_state.h"

#include <cmath>

#include "engine/core/transform.h"
#include "engine/physics/rigid_body_2d.h"
#include "game/ai/core/enemy_behaviour.h"

namespace {
constexpr float kMinDirectionY = 0.2f;
}  // namespace

void EnemyClimbState::declareFields(ek::Fields& f) {
  EnemyState::declareFields(f);
  f("upBlockChecker", upBlockChecker)("downBlockChecker", downBlockChecker)("wallChecker", wallChecker)(
      "enemyVision", enemyVision)("speed", speed)("offsetY", offsetY)("minDistance", minDistance)(
      "canWalkInReverse", canWalkInReverse)("canLookAtPlayer", canLookAtPlayer);
}

void EnemyClimbState::OnEnterState() {
  isUsingRigidbody = body() != nullptr;
  if (canLookAtPlayer)
    if (EnemyBehaviour* owner = enemyBehaviour()) owner->SetLookAtPlayer();
}

bool EnemyClimbState::computeDirection() {
  ek::Transform* target = hero();
  if (!target) return false;
  ek::Vec2 own = transform().position().xy();
  ek::Vec2 heroAt = target->position().xy();
  // The offset is taken from the side the enemy is on. With offsetY 2 and the enemy at y 2, a hero
  // at y 10 gives a goal of 8 and a distance of 6; a hero at y -6 gives a goal of -4, also 6 away.
  currentOffsetY = -ek::sign((heroAt - own).normalized().y) * offsetY;
  direction = (heroAt + ek::Vec2{0, currentOffsetY} - own).normalized();
  direction.x = 0;
  distance = std::fabs(heroAt.y + currentOffsetY - own.y);
  if (std::fabs(direction.y) < kMinDirectionY) direction.y = ek::sign(direction.y);
  return true;
}

bool EnemyClimbState::StateCanBeExecuted() {
  computeDirection();
  bool upBlocked = touching(upBlockChecker);
  bool allowed = distance > minDistance && !upBlocked && !touching(downBlockChecker);
  // Only the upper sensor is reported to the owner, and this happens whatever the other conditions
  // say.
  if (upBlocked)
    if (EnemyBehaviour* owner = enemyBehaviour()) owner->OnWayIsBlocked();
  return allowed && visionGate(enemyVision) && touching(wallChecker);
}

void EnemyClimbState::OnUpdateState() {
  if (!computeDirection()) return;
  if (!StateCanBeExecuted()) {
    finish();
    return;
  }
  // A body keeps its horizontal velocity and only its y is driven; an enemy without one is moved
  // by moveAlong.
  if (ek::RigidBody2D* rigidBody = body())
    rigidBody->setVelocity({rigidBody->velocity().x, direction.y * speed});
  else
    moveAlong(direction * speed, false);
}

void EnemyClimbState::OnExitState() {
  if (ek::RigidBody2D* rigidBody = body()) rigidBody->setVelocity({});
}
