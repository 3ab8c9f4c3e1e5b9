/*
 * Swallows hits and tracks the absorption in one flag, which _Absorb() raises and then lowers.
 */
#include "game/combat/shield_game_object.h"

#include <nlohmann/json.hpp>

#include "engine/core/game_object.h"

void ShieldGameObject::TakeDamage(int /*damagePoints*/) {
  // A hit during absorption does not extend it: after hits at 0 and 0.2 seconds it still ends at
  // 0.3.
  if (!active || receivingDamage) return;
  startRoutine(_Absorb());
  if (ek::GameObject* effect = impactEffect.get()) effect->setActive(true);
}

ek::Routine ShieldGameObject::_Absorb() {
  receivingDamage = true;
  co_await ek::Wait(kAbsorbDuration);
  receivingDamage = false;
}

void ShieldGameObject::report(nlohmann::json& entry) const {
  entry["shield"] = {{"active", active}, {"receivingDamage", receivingDamage}};
}
