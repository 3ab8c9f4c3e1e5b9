/*
 * Steers towards a goal beside the hero that is worked out afresh on each update.
 * StateCanBeExecuted is both the entry gate and the running check, so arrival, a ledge, a wall or
 * lost vision ends the chase by the rule that would refuse it. Exit releases the look target and
 * zeroes the body's velocity, so the enemy does not slide on.
 */
#include "game/ai/states/ground/enemy_chase_player_on_ground_state.h"

#include <cmath>

#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "engine/physics/rigid_body_2d.h"
#include "game/ai/core/enemy_behaviour.h"

namespace {
// A direction flatter than this is stretched to full speed, so the enemy never creeps.
constexpr float kMinDirectionX = 0.2f;
}  // namespace

void EnemyChasePlayerOnGroundState::declareFields(ek::Fields& f) {
  EnemyState::declareFields(f);
  f("fallChecker", fallChecker)("blockChecker", blockChecker)("enemyVision", enemyVision)("speed", speed)(
      "chaseOfFset", chaseOfFset)("chaseOfFsetMax", chaseOfFsetMax)("minDistance", minDistance)(
      "canWalkInReverse", canWalkInReverse);
}

void EnemyChasePlayerOnGroundState::report(nlohmann::json& entry) const {
  EnemyState::report(entry);
  entry["states"][className()]["distance"] = distance;
}

void EnemyChasePlayerOnGroundState::OnEnterState() {
  isUsingRigidbody = body() != nullptr;
  if (EnemyBehaviour* owner = enemyBehaviour()) owner->SetLookAtPlayer();
  // Drawn once per entry: a new draw on each update would make the goal jump about. A
  // chaseOfFsetMax.x of 0 keeps the fixed stand-off.
  float standOffX = chaseOfFset.x;
  if (chaseOfFsetMax.x != 0) standOffX = world().random().range(chaseOfFset.x, chaseOfFsetMax.x);
  _chaseOfFset = {standOffX, chaseOfFset.y, 0};
}

bool EnemyChasePlayerOnGroundState::computeDirection() {
  ek::Transform* target = hero();
  if (!target) return false;
  ek::Vec2 own = transform().position().xy();
  ek::Vec2 heroAt = target->position().xy();
  // The offset points against the facing. With facing +1, a stand-off of 2, the hero at x 10 and
  // the enemy at x 4, the goal is x 8 and distance is 4.
  currentOffset = {-facingSign() * _chaseOfFset.x, _chaseOfFset.y, 0};
  direction = (heroAt + currentOffset.xy() - own).normalized();
  direction.y = 0;
  distance = std::fabs(heroAt.x + currentOffset.x - own.x);
  // Height takes part in the normalisation before y is dropped, so a goal 3 across and 4 up gives
  // 0.6 of full speed. One 1 across and 10 up gives about 0.1, which becomes 1.
  if (std::fabs(direction.x) <= kMinDirectionX) direction.x = ek::sign(direction.x);
  return true;
}

bool EnemyChasePlayerOnGroundState::StateCanBeExecuted() {
  computeDirection();
  bool ground = groundAhead(fallChecker);
  bool blocked = wayBlocked(blockChecker);
  bool allowed = distance > minDistance && ground && !blocked;
  // Turns the enemy even when the answer is no, and only after the direction was computed with the
  // earlier facing.
  if (EnemyBehaviour* owner = enemyBehaviour()) owner->SetLookAtPlayer();
  return allowed && visionGate(enemyVision);
}

void EnemyChasePlayerOnGroundState::OnUpdateState() {
  if (!computeDirection()) return;
  if (!StateCanBeExecuted()) {
    finish();
    return;
  }
  moveAlong(direction * speed);
}

void EnemyChasePlayerOnGroundState::OnExitState() {
  if (EnemyBehaviour* owner = enemyBehaviour()) owner->targetToLook.reset();
  if (ek::RigidBody2D* rigidBody = body()) rigidBody->setVelocity({});
}
