#pragma once
/// Base of every weapon held by a wielder: melee weapons, launchers and spells. It keeps what
/// the wielder tells it (targets, facing, points); subclasses open and close their own hit
/// zones or fire their own shots.

#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/data/layer_mask.h"
#include "game/combat/i_damage_reporter.h"

namespace CombatSystem2D {

class CombatGameObject : public ek::Component {
 public:
  /// Physics layers this weapon may hurt.
  ek::LayerMask targetLayerMask;
  /// Tags this weapon may hurt in addition to the layers.
  std::vector<std::string> targetTags;
  /// Kept for the wielder; the weapon itself does not read it.
  int targetTagOptions = 0;
  /// The wielder's object; may be absent.
  ek::Handle<ek::GameObject> weaponHolder;
  /// The registered wielder listener (see OnHitTarget); absent unless Initialize set one.
  ek::Handle<IDamageReporter> combatGameObject;
  /// Facing pushed by the wielder.
  ek::Vec2 weaponHolderLookingDirection;
  bool weaponHolderLookingRight = true;
  int damagePoints = 1;

  void declareFields(ek::Fields& f) override;

  virtual void Initialize(IDamageReporter* listener, ek::GameObject* holder) = 0;
  virtual void SetTargetLayerMask(ek::LayerMask mask) { targetLayerMask = mask; }
  virtual void SetTargetTags(std::vector<std::string> tags) { targetTags = std::move(tags); }
  virtual void Attack() = 0;
  virtual void StopAttack() = 0;
  virtual void StopAttack(float delay) = 0;
  /// Closes the weapon at once, whatever its settings.
  virtual void ForceDisable() = 0;
  /// A push for what the weapon fires; held melee weapons ignore it.
  virtual void SetExternForce(ek::Vec2 /*externForce*/) {}

  void SetWeaponHolder(ek::GameObject* holder) { weaponHolder = holder; }
  void SetTargetTagOptions(int options) { targetTagOptions = options; }
  int GetTargetTagOptions() const { return targetTagOptions; }
  void SetWeaponHolderLookingRight(bool lookingRight) { weaponHolderLookingRight = lookingRight; }
  void SetWeaponHolderLooKDirection(ek::Vec2 direction) { weaponHolderLookingDirection = direction; }
  /// Tells the registered listener (if any) that this weapon hit something, as one point of
  /// damage. The hero and the enemies register none.
  void OnHitTarget();

 protected:
  void SetWeaponCombatListener(IDamageReporter* listener) { combatGameObject = listener; }
};

}  // namespace CombatSystem2D
