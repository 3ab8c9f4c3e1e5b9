/*
 * Runs the shared life of a pick-up from its lock-out through contact to removal. Trigger and
 * collision events both end in touched(), which first passes the layer to the derived kind and
 * then decides on the taking. `powerUpCanBeTaken` and `powerUpWasTaken` gate that decision.
 */
#include "game/pickups/pick_up_game_object.h"

#include "engine/core/world.h"
#include "engine/physics/collider_2d.h"
#include "engine/physics/collision_2d.h"
#include "game/audio/sfx.h"

namespace CombatSystem2D {

void PickUpGameObject::declareFields(ek::Fields& f) {
  f("tagId", tagId)("pickUpSfx", pickUpSfx)("destroyDelay", destroyDelay)("powerUpCanBeTaken", powerUpCanBeTaken)(
      "uiIcon", uiIcon)("maxAmount", maxAmount)("amount", amount);
}

void PickUpGameObject::report(nlohmann::json& entry) const {
  entry["pickUp"] = {{"canBeTaken", powerUpCanBeTaken}, {"wasTaken", powerUpWasTaken}};
}

void PickUpGameObject::InitializeComponent() {
  amount = maxAmount < 0 ? -1 : world().random().range(2, maxAmount);
  collider2D = gameObject().getComponent<ek::Collider2D>();
  // The routine gets the delay as its own copy, because the kind overwrites `destroyDelay` after
  // this call.
  if (destroyDelay > 0) startRoutine(_LockOut(destroyDelay));
}

ek::Routine PickUpGameObject::_LockOut(float seconds) {
  powerUpCanBeTaken = false;
  co_await ek::Wait(seconds);
  powerUpCanBeTaken = true;
}

void PickUpGameObject::onTriggerEnter2D(ek::Collider2D& other) { touched(other.gameObject()); }

void PickUpGameObject::onCollisionEnter2D(const ek::Collision2D& collision) {
  if (collision.gameObject) touched(*collision.gameObject);
}

void PickUpGameObject::touched(ek::GameObject& other) {
  // Runs for every contact, even one that cannot take the pick-up, so a landing is noticed during
  // the lock-out too.
  OnCollisionLayer(other.layer());
  if (!powerUpCanBeTaken || powerUpWasTaken || !other.compareTag(ek::enumName(tagId))) return;
  PlaySfx(pickUpSfx);
  ObjectWasPickedUp(other);
  // Comes after ObjectWasPickedUp, which may still change `destroyDelay`, as HeartPickUpController
  // does.
  world().destroy(&gameObject(), destroyDelay);
  powerUpWasTaken = true;
}

}  // namespace CombatSystem2D
