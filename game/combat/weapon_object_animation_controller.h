#pragma once
/// Shows the hero's equipped weapon and shield in its hands and spawns the weapon's swing
/// effect when the swing animation asks for it ("CreateSwordEffect" event).
///
/// The hands are two sprites over the body, of the body's size: each frame they draw the
/// frame of the same name from an in-hand look (art/weapons/Sword.look, Shield.look) in the
/// variant named after the equipped item, so the weapon follows every pose of the body,
/// attacks included. A body frame with no in-hand frame of its name (a roll, a climb) and an
/// empty hand draw nothing. The items' pictures stay for the inventory screens.

#include <optional>
#include <string>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/object.h"
#include "engine/render/sprite_renderer.h"
#include "game/combat/hero_equipment_source.h"
#include "game/inventory/hero_inventory_repository_reporter.h"

class WeaponObjectAnimationController : public ek::Component, public InventorySystem::HeroInventoryRepositoryReporter {
  EK_COMPONENT(WeaponObjectAnimationController)

 public:
  /// Where swing effects appear.
  ek::Handle<ek::GameObject> effectPivot;
  int currentCharacterId = 0;
  std::optional<CombatSystem2D::EquippedItemLook> primaryWeapon;
  std::optional<CombatSystem2D::EquippedItemLook> shield;
  ek::Handle<ek::SpriteRenderer> weaponSprite, shieldSprite;
  /// The in-hand looks, whose frames match the body's look frame by frame.
  std::string weaponLook, shieldLook;

  void declareFields(ek::Fields& f) override {
    f("effectPivot", effectPivot)("weaponSprite", weaponSprite)("shieldSprite", shieldSprite);
    f("weaponLook", weaponLook)("shieldLook", shieldLook);
  }
  /// Shows what is equipped and follows the body's animator frame by frame.
  void awake() override;
  void onDestroy() override;
  /// The hands take the body's size, transparency and flash (and its pose, when something
  /// other than the animator changed it).
  void lateUpdate() override;
  bool onMessage(std::string_view name, const ek::MessageArg& arg) override;
  void report(nlohmann::json& entry) const override;

  /// The hero's inventory changed.
  void OnHeroInventoryUpdated() override { UpdateWeapons(); }
  /// Shows what is equipped now (nothing for an empty slot).
  void UpdateWeapons();
  void CreateSwordEffect();

 private:
  CombatSystem2D::IHeroEquipmentSource* equipment() const;
  /// The in-hand frame for the body's current frame, or "" when the hand shows nothing.
  std::string handFrame(const std::string& look, const std::optional<CombatSystem2D::EquippedItemLook>& item,
                        const std::string& bodyFrame) const;
  void follow(ek::SpriteRenderer& body);
  /// Draws the hands for the body's frame now.
  void followBody();

  /// The body sprite the hands were last set for (they change only when it does).
  std::string shownFor_;
};
