/*
 * Latches a flag when the hero leaves a trigger zone; entering does nothing, and the handlers
 * never clear what they set, so repeated exits change nothing.
 */
#include "game/flow/room_markers.h"

#include "engine/physics/collider_2d.h"

namespace {
bool isHero(const ek::Collider2D& other) { return other.gameObject().compareTag("Player"); }
}  // namespace

void RoomDoorPlayerChecker::onTriggerExit2D(ek::Collider2D& other) {
  if (isHero(other)) wasActivated = true;
}

void RoomPortal::declareFields(ek::Fields& f) {
  f("roomPlayerCheckA", roomPlayerCheckA)("roomPlayerCheckB", roomPlayerCheckB)("portalColor", portalColor)(
      "readyToLoad", readyToLoad);
}

void RoomPortal::onTriggerExit2D(ek::Collider2D& other) {
  if (isHero(other)) readyToLoad = true;
}
