/*
 * Casts a ray along the object's facing in `lateUpdate`, then stretches the beam and moves the
 * impact object to the hit. `Activate` and `Desactivate` only handle sound, fade and visibility.
 * The ray does not depend on them, so `hitImpact` is refreshed while the beam is hidden too.
 */
#include "game/world/hazards/laser_controller.h"

#include <cmath>
#include <nlohmann/json.hpp>

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "game/audio/audio_manager.h"
#include "game/effects/sprite_fade_effect.h"

void LaserController::declareFields(ek::Fields& f) {
  f("direction", direction)("distance", distance)("targetMask", targetMask)("speed", speed)("factorScale", factorScale);
  f("impact", impact)("spriteHolder", spriteHolder)("spriteFadeEffect", spriteFadeEffect)("laserSfx", laserSfx);
}

// `hit` describes the last surface struck rather than this frame's ray, because a miss leaves
// `hitImpact` alone.
void LaserController::report(nlohmann::json& entry) const {
  entry["laser"] = {{"hit", hitImpact.collider.get() != nullptr}, {"hitPoint", {hitImpact.point.x, hitImpact.point.y}}};
}

// Keeps what it finds in the handle, so later calls skip the search. On null, both callers switch
// the beam without fading.
SpriteFadeEffect* LaserController::fade() {
  if (!spriteFadeEffect) spriteFadeEffect = gameObject().getComponentInChildren<SpriteFadeEffect>(true);
  return spriteFadeEffect.get();
}

void LaserController::Activate() {
  if (!laserSfx.empty())
    if (AudioManager* audio = AudioManager::instance()) audio->PlaySfx(gameObject(), laserSfx, true);
  SpriteFadeEffect* beamFade = fade();
  if (ek::GameObject* spark = impact.get()) spark->setActive(true);
  if (ek::GameObject* beam = spriteHolder.get()) beam->setActive(true);
  if (beamFade) beamFade->FadeIn();
}

void LaserController::Desactivate() {
  if (AudioManager* audio = AudioManager::instance()) audio->StopSfx(gameObject(), laserSfx);
  startRoutine(_FadeOutAndHide());
}

// The objects go off only once alpha has reached zero; hiding them first would cut the fade short.
ek::Routine LaserController::_FadeOutAndHide() {
  if (SpriteFadeEffect* beamFade = fade()) {
    beamFade->FadeOut();
    co_await ek::WaitUntil([beamFade] { return beamFade->alpha() <= 0; });
  }
  if (ek::GameObject* beam = spriteHolder.get()) beam->setActive(false);
  if (ek::GameObject* spark = impact.get()) spark->setActive(false);
}

void LaserController::lateUpdate() {
  float z = transform().eulerAngles().z * ek::kDegToRad;
  direction = {std::cos(z), std::sin(z), 0};
  ek::Vec2 from = transform().position().xy();
  // Triggers (ladders, pickups, the laser's own damage) never stop a beam.
  auto hit = ek::Physics2D::raycast(from, direction.xy(), distance, targetMask, ek::QueryTriggers::Ignore);
  if (!hit) return;
  hitImpact = *hit;
  // With `factorScale` 2, a surface 3 units away gives an x scale of 6.
  if (ek::GameObject* beam = spriteHolder.get())
    beam->transform().setLocalScale({ek::Vec2::distance(hit->point, from) * factorScale, 1, 1});
  if (ek::GameObject* spark = impact.get()) spark->transform().setPosition({hit->point.x, hit->point.y, 0});
}
