#pragma once
/// Marks an object as a melee weapon for scene data; it has no behaviour.

#include "engine/core/component.h"

class MeleeCombatWeapon : public ek::Component {
  EK_COMPONENT(MeleeCombatWeapon)
};
