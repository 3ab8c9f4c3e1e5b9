/*
 * Three independent components: one grows its object in a routine started once, the other two
 * rewrite their sprite or transform on every update. The reports read the values back from the
 * sprite or transform, not from the settings.
 */
#include "game/effects/sprite_motion_effects.h"

#include <cmath>
#include <nlohmann/json.hpp>

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/render/sprite_renderer.h"

ek::Routine GrowUpEffect::_Grow() {
  ek::Vec3 scale = transform().localScale();
  scale.y = 0;
  transform().setLocalScale(scale);
  // `delta` must be positive or the loop does not end. The defaults give 0.23, 0.46, 0.69, 0.92
  // and 1.15, the last one 2 seconds after the first.
  while (scale.y < maxScaleY) {
    scale.y += delta;
    transform().setLocalScale(scale);
    co_await ek::Wait(delay);
  }
}

void GrowUpEffect::report(nlohmann::json& entry) const { entry["growUp"] = {{"scaleY", transform().localScale().y}}; }

void ColorizeSprite::awake() {
  if (!renderer) renderer = gameObject().getComponent<ek::SpriteRenderer>();
}

void ColorizeSprite::update() {
  ek::SpriteRenderer* sprite = renderer.get();
  if (!sprite) return;
  sprite->flashAmount = flashAmount;
  sprite->flashColor = color;
  sprite->color = flashColor;
}

void ColorizeSprite::report(nlohmann::json& entry) const {
  ek::SpriteRenderer* sprite = renderer.get();
  if (!sprite) return;
  entry["colorize"] = {{"flashAmount", sprite->flashAmount},
                       {"flashColor", {sprite->flashColor.r, sprite->flashColor.g, sprite->flashColor.b}}};
}

void ShakeObject::report(nlohmann::json& entry) const { entry["shake"] = {{"offsetX", transform().localPosition().x}}; }

void ShakeObject::update() {
  float x = static_cast<float>(std::sin(world().clock().time() * kFrequency)) * kAmplitude;
  // Replaces the whole local position, so an offset given to this object itself is lost; place its
  // parent instead.
  transform().setLocalPosition({x, 0, 0});
}
