/*
 * Derives the sprite's texture offset from the clock's total time each frame, so the scroll needs
 * no state of its own.
 */
#include "game/camera/texture_offset.h"

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/render/sprite_renderer.h"

void TextureOffset::start() {
  if (sortingLayer.empty()) return;
  if (auto* renderer = gameObject().getComponent<ek::Renderer>()) renderer->sortingLayer = sortingLayer;
}

void TextureOffset::update() {
  auto* sprite = gameObject().getComponent<ek::SpriteRenderer>();
  if (!sprite) return;
  // At 3 s a scrollSpeed of 0.5 gives a shift of 1.5.
  float shift = static_cast<float>(world().clock().time()) * scrollSpeed;
  sprite->textureOffset = onY ? ek::Vec2{0, shift} : ek::Vec2{shift, 0};
}
