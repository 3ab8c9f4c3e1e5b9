#pragma once
/// Shows the hero's equipped weapon and shield on its sprite rig and spawns the weapon's
/// swing effect when the swing animation asks for it ("CreateSwordEffect" event).

#include <optional>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "game/combat/hero_equipment_source.h"

namespace ek {
class GameObject;
class SpriteRenderer;
}  // namespace ek

class WeaponObjectAnimationController : public ek::Component {
  EK_COMPONENT(WeaponObjectAnimationController)

 public:
  /// Where swing effects appear.
  ek::Handle<ek::GameObject> effectPivot;
  int currentCharacterId = 0;
  std::optional<CombatSystem2D::EquippedItemLook> primaryWeapon;
  std::optional<CombatSystem2D::EquippedItemLook> shield;
  ek::Handle<ek::SpriteRenderer> weaponSprite, shieldSprite;

  void declareFields(ek::Fields& f) override {
    f("effectPivot", effectPivot)("weaponSprite", weaponSprite)("shieldSprite", shieldSprite);
  }
  void awake() override { UpdateWeapons(); }
  bool onMessage(std::string_view name, const ek::MessageArg& arg) override;

  /// The hero's inventory changed.
  void OnHeroInventoryUpdated() { UpdateWeapons(); }
  /// Shows what is equipped now (an empty sprite for an empty slot).
  void UpdateWeapons();
  void CreateSwordEffect();

 private:
  CombatSystem2D::IHeroEquipmentSource* equipment() const;
};
