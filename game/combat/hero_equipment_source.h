#pragma once
/// What the hero's sprite rig needs from the hero's inventory: how the equipped weapon and
/// shield look and which swing effects the weapon has. The inventory component implements it;
/// the rig finds it in the loaded scenes, and shows nothing when there is none.

#include <optional>
#include <string>

#include "engine/core/math.h"

namespace CombatSystem2D {

/// An equipped item as drawn on the hero.
struct EquippedItemLook {
  /// The item's id name ("BloodFlare"): the variant of the in-hand look drawn for it.
  std::string itemName;
  std::string itemSprite;
  ek::Vec3 weaponWorldLocalScale{1, 1, 1};
  ek::Vec3 weaponWorldLocalPosition;
};

class IHeroEquipmentSource {
 public:
  virtual ~IHeroEquipmentSource() = default;
  /// The primary weapon, or none when nothing is equipped.
  virtual std::optional<EquippedItemLook> GetPrimaryWeaponLook() = 0;
  virtual std::optional<EquippedItemLook> GetShieldLook() = 0;
  /// One of the primary weapon's swing effect templates, chosen at random; empty when there
  /// is no weapon or it has no effects.
  virtual std::string GetAttackEffectPrefab() = 0;
  virtual int GetCurrentCharacterId() = 0;
};

}  // namespace CombatSystem2D
