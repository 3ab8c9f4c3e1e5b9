/*
 * Ends a projectile in one of two ways: update destroys it, with a light shake and the impact
 * effect, once its speed falls below kStoppedSpeed, while a finished target hit destroys it
 * without the shake.
 */
#include "game/combat/basic_projectile_controller.h"

#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "game/camera/camera_controller.h"

namespace CombatSystem2D {

void BasicProjectileController::update() {
  if (speed() >= kStoppedSpeed || notDestroyOnZeroSpeed) return;
  if (CameraController* camera = CameraController::instance()) camera->ShakeVerticalCameraSmooth();
  if (!impactEffect.empty()) world().instantiate(impactEffect, transform().position());
  world().destroy(&gameObject());
}

void BasicProjectileController::OnEndTargetHit() {
  ProjectileGameObject::OnEndTargetHit();
  world().destroy(&gameObject());
}

}  // namespace CombatSystem2D
