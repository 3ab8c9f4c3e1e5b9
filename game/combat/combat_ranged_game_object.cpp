/*
 * Fires projectiles made from a template, one at a time or in a timed loop. Attack starts the
 * loop, which runs while isShooting holds, and StopShooting ends it. Each shot spawns the
 * projectile, possibly scattered around the weapon, hands it the weapon's targets and damage,
 * shakes the camera according to weaponWeight and launches it with a velocity built from
 * shootForce, the direction and externForce.
 */
#include "game/combat/combat_ranged_game_object.h"

#include <cmath>
#include <nlohmann/json.hpp>

#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "game/audio/sfx.h"
#include "game/camera/camera_controller.h"
#include "game/combat/projectile_game_object.h"

namespace CombatSystem2D {

void CombatRangedGameObject::declareFields(ek::Fields& f) {
  CombatGameObject::declareFields(f);
  f("amountAmmoType", amountAmmoType)("ammoNumber", ammoNumber)("weaponWeight", weaponWeight);
  f("notTakeRotationYHolder", notTakeRotationYHolder)("shootEffect", shootEffect)("projectilePrefab", projectilePrefab);
  f("shootRate", shootRate)("shootForce", shootForce)("weaponPrecision", weaponPrecision);
  f("weaponPrecisionMultiplier", weaponPrecisionMultiplier)("attackSfx", attackSfx)("externForce", externForce);
  f("shootRange", shootRange);
}

void CombatRangedGameObject::report(nlohmann::json& entry) const {
  entry["rangedWeapon"] = {{"isShooting", isShooting},
                           {"shotsFired", shotsFired},
                           {"lastShotTime", lastShotTime},
                           {"shootDirection", {shootDirection.x, shootDirection.y}}};
}

void CombatRangedGameObject::Initialize(IDamageReporter* /*listener*/, ek::GameObject* holder) {
  weaponHolder = holder;
}

void CombatRangedGameObject::Attack() { startRoutine(_FireLoop()); }

ek::Routine CombatRangedGameObject::_FireLoop() {
  while (isShooting) {
    // The wait comes first, so the first shot leaves shootRate seconds after the loop starts.
    co_await ek::Wait(shootRate);
    Shoot();
  }
}

void CombatRangedGameObject::StopShooting() {
  isShooting = false;
  // Clearing the flag alone would let a shot already waiting in _FireLoop go off, since the flag
  // is not tested again after the wait.
  stopAllRoutines();
}

ek::Vec2 CombatRangedGameObject::CalculateShootDirection(float deltaAngle) const {
  ek::GameObject* holder = weaponHolder.get();
  if (!holder) return {};
  float ownAngle = transform().eulerAngles().z;
  bool mirrored = std::fabs(holder->transform().eulerAngles().y - 180) < kMirrorTolerance;
  // For a holder turned 180 degrees about y the angle is reflected: 30 becomes 150, which flips
  // the x part of the direction and keeps the y part.
  float angle = mirrored && !notTakeRotationYHolder ? 180 - (ownAngle + deltaAngle) : ownAngle + deltaAngle;
  return {std::cos(angle * ek::kDegToRad), std::sin(angle * ek::kDegToRad)};
}

void CombatRangedGameObject::Shoot() {
  PlaySfx(attackSfx);
  CalculateShootDirection();
  Shoot(shootDirection);
}

ek::Vec3 CombatRangedGameObject::spawnPoint() {
  ek::Vec3 point = transform().position();
  // A precision of 0 would make the spread infinite; such a weapon fires from where it is.
  if (weaponPrecision == 1 || weaponPrecision == 0) return point;
  // Precision 5 with multiplier 0.5 gives 10 / 5 * 0.5 = 1, so each axis shifts by up to 1 unit
  // either way.
  float spread = 10 / weaponPrecision * weaponPrecisionMultiplier;
  point.x += world().random().range(-spread, spread);
  point.y += world().random().range(-spread, spread);
  return point;
}

void CombatRangedGameObject::shakeCamera() const {
  CameraController* camera = CameraController::instance();
  if (!camera) return;
  switch (weaponWeight) {
    case WeaponWeight::Midle: camera->ShakeVerticalCameraSmooth(); break;
    case WeaponWeight::Heavy: camera->ShakeVerticalCameraMedium(); break;
    case WeaponWeight::VeryHeavy: camera->ShakeVerticalCameraHeavy(); break;
    case WeaponWeight::Light: break;
  }
}

void CombatRangedGameObject::Shoot(ek::Vec2 direction) {
  CalculateShootDirection();  // refreshed for the wielder; this shot keeps `direction`
  if (projectilePrefab.empty()) return;
  if (ShootEffect* flash = shootEffect.get()) flash->gameObject().setActive(true);
  ek::GameObject* spawned = world().instantiate(projectilePrefab, spawnPoint());
  if (!spawned) return;
  auto* projectile = spawned->getComponent<ProjectileGameObject>();
  if (!projectile) return;
  // Set before the launch, so the projectile already has its targets and damage when it starts to
  // move.
  projectile->InitializeComponent(targetTags, targetLayerMask, damagePoints);
  CalculateShootDirection();
  shakeCamera();
  ek::Vec2 velocity = shootForce * direction;
  // The push counts only when it lies more than 1 away from the direction: for direction (1, 0), a
  // push of (1.5, 0) is left out at distance 0.5, while (0, 3) is added.
  if (ek::Vec2::distance(direction, externForce) > 1) velocity = externForce + velocity;
  projectile->Shoot(velocity);
  // Reached only after a real launch; the returns above leave the count and lastShotTime as they
  // were.
  ++shotsFired;
  lastShotTime = world().clock().time();
}

}  // namespace CombatSystem2D
