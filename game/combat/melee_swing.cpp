/*
 * Times a swing: awake() switches the zone off, and each _Swing() routine then opens and closes
 * that same collider.
 */
#include "game/combat/melee_swing.h"

#include <nlohmann/json.hpp>

#include "engine/core/game_object.h"

void MeleeSwing::awake() {
  collider2D = gameObject().getComponent<ek::Collider2D>();
  setZone(false);
}

bool MeleeSwing::zoneOpen() const {
  ek::Collider2D* zone = collider2D.get();
  return zone && zone->enabled();
}

void MeleeSwing::setZone(bool open) {
  if (ek::Collider2D* zone = collider2D.get()) zone->setEnabled(open);
}

ek::Routine MeleeSwing::_Swing(float delay, float attackDuration) {
  // A delay of 0.1 with a window of 0.2 opens the zone at 0.1 seconds, closes it at 0.3 and closes
  // it again at 0.5.
  co_await ek::Wait(delay);
  setZone(true);
  co_await ek::Wait(attackDuration);
  setZone(false);
  co_await ek::Wait(attackDuration);
  // The zone may have been replaced meanwhile (the weapon's sprite rig is rebuilt).
  collider2D = gameObject().getComponent<ek::Collider2D>();
  setZone(false);
}

void MeleeSwing::report(nlohmann::json& entry) const { entry["hitZoneOpen"] = zoneOpen(); }
