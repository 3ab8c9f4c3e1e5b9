#pragma once
// The item definitions of each kind, with the values of their own.

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/math.h"
#include "game/inventory/item_object.h"

namespace InventorySystem {

class PotionObject : public ItemObject {
 public:
  PointsType pointsType = PointsType::HP;
  std::int32_t additionalPoints = 0;
  /// Points per second of the refill.
  float recoverSpeed = 0;
  std::string useSfx;

  bool ItemIsTypeOf(ItemType t) const override { return t == ItemType::Potion; }
  ItemType kind() const override { return ItemType::Potion; }
  void declareFields(ek::Fields& f) override;
  const std::string& GetUseSfx() const { return useSfx; }
  PointsType GetPointsType() const { return pointsType; }
  std::int32_t GetAdditionalPoints() const { return additionalPoints; }
  float GetRecoverSpeed() const { return recoverSpeed; }
};

class SpellObject : public ItemObject {
 public:
  std::int32_t mpPointsCost = 0, hpPointsCost = 0, spPointsCost = 0, damagePoints = 0;
  std::string impactSfx;

  bool ItemIsTypeOf(ItemType t) const override { return t == ItemType::Spell; }
  ItemType kind() const override { return ItemType::Spell; }
  void declareFields(ek::Fields& f) override;
  float GetMpPointsCost() const { return static_cast<float>(mpPointsCost); }
  float GetHpPointsCost() const { return static_cast<float>(hpPointsCost); }
  float GetSpPointsCost() const { return static_cast<float>(spPointsCost); }
  float GetDamagePoints() const { return static_cast<float>(damagePoints); }
  const std::string& GetImpactSfx() const { return impactSfx; }
};

/// A spell-like skill paid with health and stamina; counted as a spell, but not listed with
/// the spells by kind.
class SkillObject : public ItemObject {
 public:
  std::int32_t hpPointsCost = 0, spPointsCost = 0, damagePoints = 0;
  std::string attackSfx, impactSfx;

  bool ItemIsTypeOf(ItemType t) const override { return t == ItemType::Spell; }
  ItemType kind() const override { return ItemType::Spell; }
  void declareFields(ek::Fields& f) override;
  float GetHpPointsCost() const { return static_cast<float>(hpPointsCost); }
  float GetSpPointsCost() const { return static_cast<float>(spPointsCost); }
  float GetDamagePoints() const { return static_cast<float>(damagePoints); }
  const std::string& GetAttackSfx() const { return attackSfx; }
  const std::string& GetImpactSfx() const { return impactSfx; }
};

class RigObject : public ItemObject {
 public:
  std::int32_t dffensePoints = 0;
  std::string impactSfx;
  ek::Vec2 worldLocalScale{1, 1};

  bool ItemIsTypeOf(ItemType t) const override { return t == ItemType::Rig; }
  ItemType kind() const override { return ItemType::Rig; }
  void declareFields(ek::Fields& f) override;
  float GetDeffensePoints() const { return static_cast<float>(dffensePoints); }
  const std::string& GetImpactSfx() const { return impactSfx; }
};

class FoodObject : public ItemObject {
 public:
  std::int32_t hpPoints = 0;
  std::string useSfx;

  bool ItemIsTypeOf(ItemType t) const override { return t == ItemType::Food; }
  ItemType kind() const override { return ItemType::Food; }
  void declareFields(ek::Fields& f) override;
  float GetHpPoints() const { return static_cast<float>(hpPoints); }
  const std::string& GetUseSfx() const { return useSfx; }
};

class MeleeWeaponObject : public ItemObject {
 public:
  std::int32_t hpPointsCost = 0, spPointsCost = 0, damagePoints = 0;
  /// Swing clips and swing-effect templates, one drawn at random per swing.
  std::vector<std::string> attackSfx;
  std::vector<std::string> impactEffectPrefab;
  /// How the weapon sits in the hero's hand.
  ek::Vec3 weaponWorldLocalScale{1, 1, 1};
  ek::Vec3 weaponWorldLocalPosition;

  bool ItemIsTypeOf(ItemType t) const override { return t == ItemType::MeleeWeapon; }
  ItemType kind() const override { return ItemType::MeleeWeapon; }
  void declareFields(ek::Fields& f) override;
  float GetHpPointsCost() const { return static_cast<float>(hpPointsCost); }
  float GetSpPointsCost() const { return static_cast<float>(spPointsCost); }
  float GetDamagePoints() const { return static_cast<float>(damagePoints); }
  /// The clip at `index`, or "" past the end.
  std::string GetAttackSfx(std::size_t index) const;
  /// A random clip, or "" when there is none.
  std::string GetAttackSfx() const;
  /// A random swing-effect template, or "" when there is none.
  std::string GetAttackEffectPrefab() const;
  ek::Vec3 GetWeaponWorldLocalScale() const { return weaponWorldLocalScale; }
  ek::Vec3 GetWeaponWorldLocalPosition() const { return weaponWorldLocalPosition; }
};

class ShieldObject : public ItemObject {
 public:
  std::int32_t dffensePoints = 0;
  std::string impactSfx;
  ek::Vec3 weaponWorldLocalScale{1, 1, 1};
  ek::Vec3 weaponWorldLocalPosition;

  bool ItemIsTypeOf(ItemType t) const override { return t == ItemType::Shield; }
  ItemType kind() const override { return ItemType::Shield; }
  void declareFields(ek::Fields& f) override;
  float GetDeffensePoints() const { return static_cast<float>(dffensePoints); }
  const std::string& GetImpactSfx() const { return impactSfx; }
  ek::Vec3 GetWeaponWorldLocalScale() const { return weaponWorldLocalScale; }
  ek::Vec3 GetWeaponWorldLocalPosition() const { return weaponWorldLocalPosition; }
};

/// A new definition of the class named in an item table ("PotionObject", …), or null.
std::unique_ptr<ItemObject> makeItemObject(const std::string& className);

}  // namespace InventorySystem
