/*
 * Binds table field names to the members of each item kind, picks sounds and effects for weapons,
 * and makes blank definitions by class name. loadItemTable calls makeItemObject first, then
 * declareFields on the new object, and then fills the members through those bindings.
 */
#include "game/inventory/item_kinds.h"

#include "engine/core/world.h"

namespace InventorySystem {

// The quoted names are the keys read from the item tables, so renaming one means changing the
// tables too. Without the base call itemId would stay Empty and loadItemTable would reject the
// entry.
void PotionObject::declareFields(ek::Fields& f) {
  ItemObject::declareFields(f);
  f("pointsType", pointsType)("additionalPoints", additionalPoints)("recoverSpeed", recoverSpeed)("useSfx", useSfx);
}

void SpellObject::declareFields(ek::Fields& f) {
  ItemObject::declareFields(f);
  f("mpPointsCost", mpPointsCost)("hpPointsCost", hpPointsCost)("spPointsCost", spPointsCost)(
      "damagePoints", damagePoints)("impactSfx", impactSfx);
}

void SkillObject::declareFields(ek::Fields& f) {
  ItemObject::declareFields(f);
  f("hpPointsCost", hpPointsCost)("spPointsCost", spPointsCost)("damagePoints", damagePoints)("attackSfx", attackSfx)(
      "impactSfx", impactSfx);
}

void RigObject::declareFields(ek::Fields& f) {
  ItemObject::declareFields(f);
  f("dffensePoints", dffensePoints)("impactSfx", impactSfx)("worldLocalScale", worldLocalScale);
}

void FoodObject::declareFields(ek::Fields& f) {
  ItemObject::declareFields(f);
  f("hpPoints", hpPoints)("useSfx", useSfx);
}

void MeleeWeaponObject::declareFields(ek::Fields& f) {
  ItemObject::declareFields(f);
  f("hpPointsCost", hpPointsCost)("spPointsCost", spPointsCost)("damagePoints", damagePoints)("attackSfx", attackSfx)(
      "impactEffectPrefab", impactEffectPrefab)("weaponWorldLocalScale", weaponWorldLocalScale)(
      "weaponWorldLocalPosition", weaponWorldLocalPosition);
}

void ShieldObject::declareFields(ek::Fields& f) {
  ItemObject::declareFields(f);
  f("dffensePoints", dffensePoints)("impactSfx", impactSfx)("weaponWorldLocalScale", weaponWorldLocalScale)(
      "weaponWorldLocalPosition", weaponWorldLocalPosition);
}

namespace {
std::string randomEntry(const std::vector<std::string>& list) {
  if (list.empty()) return "";
  // The upper bound is the size and must not itself be drawn: with three entries the valid indexes
  // are 0, 1 and 2. An empty list has no valid index, hence the early return.
  return list[static_cast<std::size_t>(ek::World::current().random().range(0, static_cast<int>(list.size())))];
}
}  // namespace

// The index is unsigned, so a negative value passed in wraps to a huge one and also gives an empty
// string.
std::string MeleeWeaponObject::GetAttackSfx(std::size_t index) const {
  return index < attackSfx.size() ? attackSfx[index] : "";
}
std::string MeleeWeaponObject::GetAttackSfx() const { return randomEntry(attackSfx); }
std::string MeleeWeaponObject::GetAttackEffectPrefab() const { return randomEntry(impactEffectPrefab); }

// The match is exact and case-sensitive. A new kind needs a line here, or loadItemTable rejects
// the tables that name it.
std::unique_ptr<ItemObject> makeItemObject(const std::string& className) {
  if (className == "PotionObject") return std::make_unique<PotionObject>();
  if (className == "SpellObject") return std::make_unique<SpellObject>();
  if (className == "SkillObject") return std::make_unique<SkillObject>();
  if (className == "RigObject") return std::make_unique<RigObject>();
  if (className == "FoodObject") return std::make_unique<FoodObject>();
  if (className == "MeleeWeaponObject") return std::make_unique<MeleeWeaponObject>();
  if (className == "ShieldObject") return std::make_unique<ShieldObject>();
  return nullptr;
}

}  // namespace InventorySystem
