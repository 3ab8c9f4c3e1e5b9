#pragma once
/// The trigger markers around room doors and room portals. They only note that the hero
/// (tag "Player") has left their zone; the door resets its checkers after each passage.

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "game/flow/color_id.h"

/// One on each side of a room door.
class RoomDoorPlayerChecker : public ek::Component {
  EK_COMPONENT(RoomDoorPlayerChecker)

 public:
  /// Set when the hero leaves the checker's trigger zone.
  bool wasActivated = false;

  void ResetDoorChecker() { wasActivated = false; }
  void onTriggerExit2D(ek::Collider2D& other) override;
};

/// A marker on one side of a room portal; no behaviour of its own.
class RoomPlayerCheck : public ek::Component {
  EK_COMPONENT(RoomPlayerCheck)
};

/// A portal between two rooms of one scene.
class RoomPortal : public ek::Component {
  EK_COMPONENT(RoomPortal)

 public:
  ek::Handle<RoomPlayerCheck> roomPlayerCheckA;
  ek::Handle<RoomPlayerCheck> roomPlayerCheckB;
  ColorId portalColor = ColorId::Blue;
  /// Set when the hero leaves the portal's trigger zone.
  bool readyToLoad = false;

  void declareFields(ek::Fields& f) override;
  void SetportalColor(ColorId color) { portalColor = color; }
  void onTriggerExit2D(ek::Collider2D& other) override;
};
