#pragma once
/// Base of free objects that hurt on contact: projectiles, summoned objects, common spells.
/// Every contact that passes the target test is a hit; the hooks let a subclass end its
/// flight or its life around it, whether or not the touched object could take damage.

#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/data/layer_mask.h"

namespace ek {
class Collider2D;
class GameObject;
}  // namespace ek

namespace CombatSystem2D {

class CollideableGameObject : public ek::Component {
 public:
  /// Template spawned where this object is on a hit; empty spawns nothing.
  std::string impactEffect;
  std::string initialSfx, impactSfx;
  int damagePoints = 10;
  ek::LayerMask targetLayerMask;
  std::vector<std::string> targetTags;
  /// Set after the first application of damage (for subclasses).
  bool appliedDamage = false;
  /// Set on every hit.
  bool hitted = false;
  /// While clear, contacts are ignored (a summoned object is harmless while it appears).
  bool canApplyDamage = true;

  void declareFields(ek::Fields& f) override;
  void onEnable() override;
  void onTriggerEnter2D(ek::Collider2D& other) override;
  void onCollisionEnter2D(const ek::Collision2D& collision) override;

  void InitializeComponent(std::vector<std::string> tags, ek::LayerMask mask, int points);
  void SetDamagePoints(int points) { damagePoints = points; }
  /// One hit on `target`: hooks, impact effect and sound, then damage if it can take it.
  void ApplyDamage(ek::GameObject& target);

 protected:
  virtual void OnTargetHit() = 0;
  virtual void OnBeginApplyDamage() {}
  virtual void OnEndApplyDamage() {}
  virtual void OnEndTargetHit() {}

 private:
  /// Off and on again, so the next overlap is a fresh contact.
  void resetCollider();
};

}  // namespace CombatSystem2D
