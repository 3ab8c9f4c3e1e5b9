#include "game/combat/weapon_object_animation_controller.h"

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/render/sprite_renderer.h"

namespace {
void show(const ek::Handle<ek::SpriteRenderer>& target, const std::optional<CombatSystem2D::EquippedItemLook>& look) {
  ek::SpriteRenderer* sprite = target.get();
  if (!sprite) return;
  if (!look) {
    sprite->sprite.clear();
    return;
  }
  sprite->sprite = look->itemSprite;
  sprite->transform().setLocalScale(look->weaponWorldLocalScale);
  sprite->transform().setLocalPosition(look->weaponWorldLocalPosition);
}
}  // namespace

CombatSystem2D::IHeroEquipmentSource* WeaponObjectAnimationController::equipment() const {
  return world().findObjectOfType<CombatSystem2D::IHeroEquipmentSource>();
}

void WeaponObjectAnimationController::UpdateWeapons() {
  CombatSystem2D::IHeroEquipmentSource* source = equipment();
  primaryWeapon = source ? source->GetPrimaryWeaponLook() : std::nullopt;
  shield = source ? source->GetShieldLook() : std::nullopt;
  show(weaponSprite, primaryWeapon);
  show(shieldSprite, shield);
  if (source) currentCharacterId = source->GetCurrentCharacterId();
}

void WeaponObjectAnimationController::CreateSwordEffect() {
  CombatSystem2D::IHeroEquipmentSource* source = equipment();
  if (!source || !primaryWeapon) return;
  std::string effect = source->GetAttackEffectPrefab();
  if (effect.empty()) return;
  ek::GameObject* pivot = effectPivot.get();
  world().instantiate(effect, pivot ? pivot->transform().position() : transform().position());
}

bool WeaponObjectAnimationController::onMessage(std::string_view name, const ek::MessageArg& /*arg*/) {
  if (name != "CreateSwordEffect") return false;
  CreateSwordEffect();
  return true;
}
