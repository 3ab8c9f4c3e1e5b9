#pragma once
/// What the hero's sword and the simple melee variants share: a hit zone (the collider on
/// the weapon's own object) that is off except during a swing. A swing waits its delay, opens
/// the zone for the window, closes it, and waits the window again before it closes it once
/// more. A second swing during a running one overlaps it; each closes on its own schedule.

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/physics/collider_2d.h"

class MeleeSwing : public ek::Component {
 public:

  /// The hit zone; fetched from this object when created and switched off.
  ek::Handle<ek::Collider2D> collider2D;

  void awake() override;
  /// True while the hit zone is open.
  bool zoneOpen() const;
  void report(nlohmann::json& entry) const override;

 protected:
  void startSwing(float delay, float attackDuration) { startRoutine(_Swing(delay, attackDuration)); }
  void setZone(bool open);

 private:
  ek::Routine _Swing(float delay, float attackDuration);
};
