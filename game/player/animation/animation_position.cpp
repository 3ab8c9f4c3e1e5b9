#include "game/player/animation/animation_position.h"

#include "engine/ui/image.h"

void AnimationPosition::declareFields(ek::Fields& f) {
  f("weaponSprite", weaponSprite)("shieldSprite", shieldSprite)("weaponObject", weaponObject)(
      "shieldObject", shieldObject)("weaponData", weaponData)("shieldData", shieldData);
}

void AnimationPosition::UpdateWeapons() {
  // The hero's inventory names the equipped weapon and shield once it exists; until then
  // both hands are empty.
  showPicture(weaponSprite.get(), "");
  showPicture(shieldSprite.get(), "");
}

// An empty hand shows nothing at all (a UI image without a sprite would draw a plain box).
void AnimationPosition::showPicture(ek::Image* image, const std::string& sprite) {
  if (!image) return;
  image->sprite = sprite;
  image->setEnabled(!sprite.empty());
}
