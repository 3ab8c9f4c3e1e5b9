/*
 * Each update steps the enemy forward along its facing, then uses the wall and ledge sensors to
 * decide whether to turn.
 */
#include "game/ai/states/ground/walk_right_left_state.h"

#include "engine/core/transform.h"
#include "engine/core/world.h"

void WalkRightLeftState::declareFields(ek::Fields& f) {
  EnemyState::declareFields(f);
  f("blockChecker", blockChecker)("fallChecker", fallChecker)("groundChecker", groundChecker)("moveSpeed", moveSpeed);
}

void WalkRightLeftState::OnUpdateState() {
  transform().translate(transform().right() * (moveSpeed * world().clock().deltaTime()));
  bool blocked = wayBlocked(blockChecker);
  // One turn answers both conditions; a second in the same update would face the obstacle again.
  if (blocked || !groundAhead(fallChecker)) turnAround();
}
