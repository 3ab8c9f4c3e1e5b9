/*
 * Solid contacts and trigger contacts both end in touched, which filters by tag and then either
 * starts the waypoint mover or switches the platform's own collider off for a while. The game
 * state is read at the moment of contact, so a later change does not alter the choice.
 */
#include "game/world/movable_platform_controller.h"

#include "engine/core/game_object.h"
#include "engine/physics/collider_2d.h"
#include "engine/physics/collision_2d.h"
#include "game/flow/game_manager.h"
#include "game/world/follow_way_points_controller.h"

namespace {
constexpr float kLetThroughTime = 1;  // seconds the collider stays off outside play
}

void MovablePlatformController::declareFields(ek::Fields& f) {
  f("followWayPointsController", followWayPointsController)("targetTag", targetTag);
}

void MovablePlatformController::onCollisionEnter2D(const ek::Collision2D& collision) {
  if (collision.gameObject) touched(*collision.gameObject);
}

void MovablePlatformController::onTriggerEnter2D(ek::Collider2D& other) { touched(other.gameObject()); }

void MovablePlatformController::touched(ek::GameObject& other) {
  if (!other.compareTag(ek::enumName(targetTag))) return;
  GameManager* game = GameManager::instance();
  // With no GameManager the platform behaves as outside play. In play, a missing mover means
  // nothing happens; the collider stays on.
  if (game && game->InGame()) {
    if (FollowWayPointsController* mover = followWayPointsController.get()) mover->StartMove();
  } else {
    startRoutine(_LetThrough());
  }
}

ek::Routine MovablePlatformController::_LetThrough() {
  ek::Collider2D* own = gameObject().getComponent<ek::Collider2D>();
  if (own) own->setEnabled(false);
  // The collider is off for this wait, so whatever rests on the platform loses its support too.
  co_await ek::Wait(kLetThroughTime);
  // Looked up again: the collider may have gone with its object meanwhile.
  if (ek::Collider2D* collider = gameObject().getComponent<ek::Collider2D>()) collider->setEnabled(true);
}
