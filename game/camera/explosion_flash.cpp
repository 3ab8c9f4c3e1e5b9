/*
 * Answers the "Flash" message by fading the sprite on the same object, one step per frame, with a
 * single fade running at a time.
 */
#include "game/camera/explosion_flash.h"

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/render/sprite_renderer.h"

bool ExplosionFlash::onMessage(std::string_view name, const ek::MessageArg& /*arg*/) {
  if (name != "Flash") return false;
  stopAllRoutines();
  startRoutine(_Flash());
  return true;
}

ek::Routine ExplosionFlash::_Flash() {
  auto* sprite = gameObject().getComponent<ek::SpriteRenderer>();
  if (!sprite) co_return;
  for (float t = 0; t < fadeSeconds; t += world().clock().deltaTime()) {
    // Halfway through a 0.4 s fade from 0.8 the alpha is 0.4.
    sprite->color.a = peakAlpha * (1 - t / fadeSeconds);
    co_await ek::NextFrame();
  }
  sprite->color.a = 0;
}
