/*
 * Registers the settings that weapons share and passes a hit on to the wielder's listener when one
 * is set.
 */
#include "game/combat/combat_game_object.h"

namespace CombatSystem2D {

void CombatGameObject::declareFields(ek::Fields& f) {
  f("targetLayerMask", targetLayerMask)("targetTags", targetTags)("targetTagOptions", targetTagOptions);
  f("weaponHolder", weaponHolder)("damagePoints", damagePoints);
}

void CombatGameObject::OnHitTarget() {
  if (IDamageReporter* listener = combatGameObject.get()) listener->TakeDamage(1);
}

}  // namespace CombatSystem2D
