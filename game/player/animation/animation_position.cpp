/*
 * Asks the hero's inventory for the two equipped items and copies each one's sprite and name into
 * its widgets. UpdateWeapons keeps both items as raw pointers, show fills one picture and text
 * pair, and report takes the names from those kept pointers, so it tells what was last shown.
 */
#include "game/player/animation/animation_position.h"

#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/inventory/hero_inventory_repository.h"
#include "game/localisation/item_texts.h"

void AnimationPosition::declareFields(ek::Fields& f) {
  f("weaponSprite", weaponSprite)("shieldSprite", shieldSprite)("weaponNameText", weaponNameText)(
      "shieldNameText", shieldNameText)("weaponObject", weaponObject)("shieldObject", shieldObject)(
      "weaponData", weaponData)("shieldData", shieldData);
}

void AnimationPosition::UpdateWeapons() {
  InventorySystem::HeroInventoryRepository* inventory = InventorySystem::HeroInventoryRepository::instance();
  // Without an inventory both hands count as empty, so the widgets are cleared.
  primaryWeapon = inventory ? inventory->GetPrimaryWeapon() : nullptr;
  shield = inventory ? inventory->GetShield() : nullptr;
  show(weaponSprite.get(), weaponNameText.get(), primaryWeapon);
  show(shieldSprite.get(), shieldNameText.get(), shield);
}

// An empty hand shows nothing at all (a UI image without a sprite would draw a plain box).
void AnimationPosition::show(ek::Image* image, ek::Text* name, const InventorySystem::ItemObject* item) {
  if (image) {
    image->sprite = item ? item->GetItemSprite() : "";
    // Decided by the sprite name rather than the item, so an item with an empty sprite name hides
    // the image too.
    image->setEnabled(!image->sprite.empty());
  }
  if (name) name->text = item ? ItemNameText(*item) : "";
}

void AnimationPosition::report(nlohmann::json& entry) const {
  entry["animationPosition"] = {{"weapon", primaryWeapon ? primaryWeapon->GetItemName() : ""},
                                {"shield", shield ? shield->GetItemName() : ""}};
}
