/*
 * Blinks a sprite, a tile map or both by rewriting their colour's alpha, with red, green and blue
 * taken at awake. A play call raises playBlinkEffect and starts a routine that sets the alpha once
 * a frame for as long as the flag is up. Stopping clears the flag, which the routine notices on
 * its next pass. The damage blink is a separate routine that does not use the flag.
 */
#include "game/effects/alpha_blink_effect.h"

#include <cmath>
#include <nlohmann/json.hpp>

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/tile_map.h"

void AlphaBlinkEffect::awake() {
  if (!tilemapRenderer) tilemapRenderer = gameObject().getComponent<ek::TileMap>();
  if (!spriteRenderer) spriteRenderer = gameObject().getComponent<ek::SpriteRenderer>();
  if (ek::TileMap* map = tilemapRenderer.get()) color = map->color;
  // Read after the tile map, so when both exist the sprite's colour is the one kept and later
  // written to both.
  if (ek::SpriteRenderer* sprite = spriteRenderer.get()) color = sprite->color;
  awoken_ = true;
}

// The first enable follows awake at once; both start the automatic blink only once.
void AlphaBlinkEffect::onEnable() {
  if (awoken_ && autoActivate) PlayBlinkEffect(aliveDuration);
}

void AlphaBlinkEffect::report(nlohmann::json& entry) const {
  entry["alphaBlink"] = {{"playBlinkEffect", playBlinkEffect}, {"alpha", alpha()}};
}

float AlphaBlinkEffect::alpha() const {
  if (ek::SpriteRenderer* sprite = spriteRenderer.get()) return sprite->color.a;
  if (ek::TileMap* map = tilemapRenderer.get()) return map->color.a;
  return 0;
}

void AlphaBlinkEffect::setAlpha(float alpha) {
  ek::Color c{color.r, color.g, color.b, alpha};
  if (ek::TileMap* map = tilemapRenderer.get()) map->color = c;
  if (ek::SpriteRenderer* sprite = spriteRenderer.get()) sprite->color = c;
}

float AlphaBlinkEffect::blinkValue() const {
  // With maxAmount 1 and minAmount 0.5, a cosine of 0.8 gives alpha 0.8 and one of -0.3 gives 0.5.
  // The alpha therefore sinks to 0 and then jumps to minAmount for the negative half of the wave.
  float value = static_cast<float>(std::cos(world().clock().time() * blinkSpeed)) * maxAmount;
  return value < 0 ? minAmount : value;
}

void AlphaBlinkEffect::PlayBlinkEffect(float duration) {
  playBlinkEffect = true;
  startRoutine(_TimedBlink(duration));
}

void AlphaBlinkEffect::PlayBlinkEffect() {
  playBlinkEffect = true;
  startRoutine(_Blink());
}

ek::Routine AlphaBlinkEffect::_TimedBlink(float duration) {
  float elapsed = 0;
  while (true) {
    if (!playBlinkEffect) {
      setAlpha(1);
      StopBlinkEffect();
      break;
    }
    setAlpha(blinkValue());
    elapsed += world().clock().deltaTime();
    // Expiry only lowers the flag; the next pass restores full alpha and leaves the loop. With a
    // duration of 0.4 and frames of 0.15 s, the third step reaches 0.45 and the fourth pass ends
    // the blink.
    if (elapsed > duration) playBlinkEffect = false;
    co_await ek::NextFrame();
  }
}

ek::Routine AlphaBlinkEffect::_Blink() {
  while (playBlinkEffect) {
    setAlpha(blinkValue());
    co_await ek::NextFrame();
  }
}

ek::Routine AlphaBlinkEffect::_DamageBlink() {
  setAlpha(0);
  co_await ek::Wait(kDamageBlinkDuration);
  setAlpha(1);
}

void AlphaBlinkEffect::StopBlinkEffect() {
  setAlpha(1);
  playBlinkEffect = false;
}

void AlphaBlinkEffect::BecomeInvisible() {
  setAlpha(0);
  playBlinkEffect = false;
}

void AlphaBlinkEffect::BecomeVisible() {
  setAlpha(1);
  playBlinkEffect = false;
}
