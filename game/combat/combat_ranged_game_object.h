#pragma once
/// A gun held by a wielder: it spawns its projectile template at its own position and
/// launches it the way it points. The firing patterns derive from it and decide when and how
/// often Shoot() runs; the wielder drives them through Attack() and StopAttack().

#include <nlohmann/json_fwd.hpp>
#include <string>

#include "engine/core/math.h"
#include "engine/core/object.h"
#include "game/combat/combat_game_object.h"
#include "game/combat/weapon_enums.h"
#include "game/effects/combat_effects.h"

namespace CombatSystem2D {

class CombatRangedGameObject : public CombatGameObject {
 public:
  /// Two Euler angles closer than this (degrees) count as equal when reading a mirrored wielder.
  static constexpr float kMirrorTolerance = 0.01f;

  /// Consulted only by HasAmmo(); no shot uses ammunition up.
  AmountAmmoType amountAmmoType = AmountAmmoType::Infinite;
  int ammoNumber = 10;
  /// Picks the camera shake of every shot.
  WeaponWeight weaponWeight = WeaponWeight::Light;
  /// Aim by the weapon's own angle alone, even when the wielder is turned to the left.
  bool notTakeRotationYHolder = false;
  /// The muzzle flash shown on every shot; optional.
  ek::Handle<ShootEffect> shootEffect;
  /// Template of the projectile (it carries a ProjectileGameObject); empty fires nothing.
  std::string projectilePrefab;
  float shootRate = 0.5f;   // seconds between shots
  float shootForce = 22;    // projectile speed, units per second
  /// Spread of the spawn point: up to 10 / precision × multiplier units either way in x and
  /// in y (one unit with the defaults); a precision of exactly 1 fires from the weapon itself.
  float weaponPrecision = 0.1f;
  float weaponPrecisionMultiplier = 0.01f;
  std::string attackSfx;
  /// Velocity handed over by the wielder (SetExternForce).
  ek::Vec2 externForce;
  float shootRange = 3;  // kept for the wielder
  bool isShooting = false;
  /// The last aim computed.
  ek::Vec2 shootDirection;
  /// Projectiles launched so far and the game time of the last one (for reports).
  int shotsFired = 0;
  float lastShotTime = -1;

  void declareFields(ek::Fields& f) override;
  void report(nlohmann::json& entry) const override;

  /// Keeps the wielder, whose facing mirrors the aim.
  void Initialize(IDamageReporter* listener, ek::GameObject* holder) override;
  /// The fire loop: while shooting, wait shootRate and shoot. Only BeginShoot() starts shooting.
  void Attack() override;
  void StopAttack() override { StopShooting(); }
  /// Stops at once; the delay is not used.
  void StopAttack(float /*delay*/) override { StopShooting(); }
  void ForceDisable() override {}
  void SetExternForce(ek::Vec2 force) override { externForce = force; }

  void BeginShoot() { isShooting = true; }
  /// Stops shooting and every routine of the weapon; projectiles in flight fly on.
  void StopShooting();
  bool IsShooting() const { return isShooting; }
  bool WeaponIsShooting() const { return isShooting; }
  AmountAmmoType GetAmountAmmoType() const { return amountAmmoType; }
  bool HasAmmo() const { return ammoNumber > 0 || amountAmmoType == AmountAmmoType::Infinite; }
  bool HasWeaponHolder() const { return static_cast<bool>(weaponHolder); }
  bool HasProjectilePrefab() const { return !projectilePrefab.empty(); }
  bool HasSfxShootEffect() const { return false; }

 protected:
  /// The aim `deltaAngle` degrees off the weapon's own angle about the screen axis, mirrored
  /// when the wielder faces left (unless notTakeRotationYHolder); zero without a wielder.
  ek::Vec2 CalculateShootDirection(float deltaAngle) const;
  /// Stores the straight aim in shootDirection.
  void CalculateShootDirection() { shootDirection = CalculateShootDirection(0); }
  /// One aimed shot with the weapon's sound.
  void Shoot();
  /// One projectile towards `direction`, without sound.
  void Shoot(ek::Vec2 direction);

 private:
  ek::Routine _FireLoop();
  /// The spawn point: the weapon's position, spread unless the weapon is exact.
  ek::Vec3 spawnPoint();
  void shakeCamera() const;
};

}  // namespace CombatSystem2D
