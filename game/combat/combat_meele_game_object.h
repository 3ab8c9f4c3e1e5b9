#pragma once
/// An enemy's melee weapon: a hit zone the enemy's attack states open for a window. One swing
/// damages at most one receiver (the first it touches) unless `forceEnableForever`, which
/// keeps the zone open from creation and lets every touch damage.

#include "engine/core/object.h"
#include "game/combat/combat_game_object.h"

namespace ek {
class Collider2D;
}

namespace CombatSystem2D {

class CombatMeeleGameObject : public CombatGameObject {
  EK_COMPONENT(CombatMeeleGameObject)

 public:
  /// Seconds Attack() keeps the zone open.
  static constexpr float kDefaultAttackDuration = 0.4f;

  /// Shown while the zone is open during a delayed attack.
  ek::Handle<ek::GameObject> feedbackEffect;
  /// The hit zone, fetched from this object when created.
  ek::Handle<ek::Collider2D> collider;
  /// The single-hit guard: set once this swing has damaged someone.
  bool appliedDamage = false;
  /// The close operations never close the zone and the guard is never set.
  bool forceEnableForever = false;

  void declareFields(ek::Fields& f) override;
  void awake() override;
  void report(nlohmann::json& entry) const override;
  void onTriggerEnter2D(ek::Collider2D& other) override;
  void onCollisionEnter2D(const ek::Collision2D& collision) override;

  /// Registers `listener` as the wielder listener (`holder` is not kept).
  void Initialize(IDamageReporter* listener, ek::GameObject* holder) override;
  void EnableCollider();
  void EnableCollider(float delay) { startRoutine(_EnableCollider(delay)); }
  void DisableCollider(float delay);
  void ForceDisable() override { setZone(false); }
  void Attack() override { Attack(kDefaultAttackDuration); }
  void Attack(float duration);
  /// The enemy states' swing: wait, open with the feedback shown, wait, close (even with
  /// forceEnableForever).
  void Attack(float delay, float duration) { startRoutine(_Attack(delay, duration)); }
  void StopAttack() override { DisableCollider(0); }
  void StopAttack(float delay) override { DisableCollider(delay); }
  /// Damages `target` if it can take damage and this swing has not damaged anyone yet.
  void ApplyDamage(ek::GameObject& target);

  bool zoneOpen() const;

 private:
  void setZone(bool open);
  void showFeedback(bool shown);
  ek::Routine _EnableCollider(float delay);
  ek::Routine _DisableCollider(float delay);
  ek::Routine _Attack(float delay, float duration);
};

}  // namespace CombatSystem2D
