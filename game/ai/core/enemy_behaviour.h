#pragma once
// The base of every enemy. It keeps the enemy asleep and harmless (tag "InactiveEnemy")
// until it is woken — by becoming visible, after a delay, or by a vision sensor — then every
// in-game frame drives the current state and the controller's hook, turns the enemy towards
// its target, takes damage, dies with effects and souls, and sleeps again off screen.
// A concrete enemy is a small controller subclass that chooses the first and the next state
// (game/ai/enemies). The state selection lives in enemy_state_selection.cpp, the damage and
// death in enemy_damage.cpp, the trace in enemy_trace.cpp.

#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/core/math.h"
#include "engine/core/object.h"
#include "game/ai/core/enemy_modes.h"
#include "game/ai/core/enemy_reporters.h"
#include "game/combat/damage_feedback_effect.h"
#include "game/combat/i_damage_reporter.h"
#include "game/combat/shield_game_object.h"
#include "game/player/animation/animator_controller.h"
#include "game/player/sensors/dash_object.h"
#include "game/player/sensors/layer_checker.h"
#include "game/world/invisible_report.h"

namespace ek {
class Transform;
class SpriteRenderer;
}  // namespace ek
class EnemyState;

class EnemyBehaviour : public ek::Component,
                       public CombatSystem2D::IDamageReporter,
                       public InvisibleReport,
                       public IWeakPointReporter,
                       public EnemyChasePlayerOnGround {
 public:
  static constexpr const char* kSoulTemplatePath = "Soul/Soul";
  static constexpr const char* kActiveTag = "Enemy";
  static constexpr const char* kInactiveTag = "InactiveEnemy";
  /// Trace entries kept; older ones are dropped so a long-lived enemy does not grow forever.
  static constexpr int kTraceEntriesKept = 40;
  static constexpr float kDamageBlinkSeconds = 0.2f;

  // ---- template data ----
  EnemyAwakeMode enemyAwakeMode = EnemyAwakeMode::NormalAwake;
  EnemySleepMode enemySleepMode = EnemySleepMode::NormalSleep;
  ek::Handle<LayerChecker> activationVision;  // AwakeByVision only
  int difficulty = 4;                          // scales the souls dropped
  ek::Handle<ShieldGameObject> shieldGameObject;  // optional
  std::string currentStateName;
  ek::Handle<ek::GameObject> spriteHolder;  // hidden on death when canReborn
  ek::Handle<AnimatorController> animatorController;
  bool enemyIsActive = false;  // an awakening has been started
  bool enemyIsAwake = false;   // the AI runs
  float awakeDelay = 0;        // carried, not read
  int health = 1;
  bool canReborn = false;
  float rebornDelay = 0;     // carried, not read
  bool canBeDestroy = false;  // carried, not read
  bool useWeakPoints = false;  // only weak points hurt the enemy
  ek::Handle<DashObject> dashPoint;  // carried, not read
  ek::Handle<CombatSystem2D::DamageFeedbackEffect> damageFeedbackEffect;  // blinks on every hit
  bool enemyIsDead = false;
  std::string dieEffect;     // template spawned on death
  std::string damageEffect;  // template spawned on every hit
  ek::Handle<ek::GameObject> deadBody;  // an inactive child shown on death
  ek::Vec3 rotation;  // Euler degrees written to the transform every awake frame
  EnemyState* currentState = nullptr;
  bool stateFinished = false;
  int currentStateIndex = 0;
  std::vector<EnemyState*> enemyStates;  // the state components, in component order
  EnemyState* previousState = nullptr;
  bool inIdle = false;
  std::string debugLog;  // the trace
  ek::Vec2 centerOffset{0, 0.2f};
  ek::Handle<ek::GameObject> targetToLook;  // the object whose position the enemy turns to
  bool isLookingRight = false;
  float changeLookDirectionDelay = 0.1f;
  bool changingDirection = false;

  // ---- controller hooks ----
  virtual void OnAwakeObject() {}
  virtual void OnEnemyAwake() = 0;
  virtual void OnEnemyUpdate() = 0;
  void OnIsGoingToFall() override {}
  void OnWayIsBlocked() override {}

  // ---- damage and death (enemy_damage.cpp) ----
  /// A hit on the body: ignored while dead or when only weak points hurt.
  void TakeDamage(int damagePoints) override;
  /// Nothing: enemies die only by losing health.
  void Die() override {}
  void TakeDamageFromWeakPoint(int damagePoints) override;
  void ReceiveDamage(int damagePoints);
  /// The death effects: souls, die effect, dead body, removal.
  virtual void OnDie();

  // ---- waking and sleeping ----
  void OnVisible() override;
  void OnInvisible() override;
  void ChangeAwakeMode(EnemyAwakeMode mode) { enemyAwakeMode = mode; }
  void ForceAwakeEnemy();
  void AwakeEnemy();
  void SleepEnemy();

  // ---- facing ----
  void SetLookAt(ek::Transform* target) { targetToLook = target ? &target->gameObject() : nullptr; }
  void SetLookAt(ek::Transform* target, float delay) {
    SetLookAt(target);
    changeLookDirectionDelay = delay;
  }
  void SetLookAt(ek::Vec2 direction) { rotation.y = direction.x > 0 ? 0.0f : 180.0f; }
  void SetLookAtPlayer();
  void SetRotationY(float y) { rotation.y = y; }
  void SetRotationZ(float z) { rotation.z = z; }

  void ActivateShield();
  void DesactivateShield();
  CombatSystem2D::DamageFeedbackEffect* GetDamageFeedbackEffect() const { return damageFeedbackEffect.get(); }
  ek::Vec2 GetMassCenter() const;
  void PlayAnimation(const std::string& clip);
  /// "No State", or the current state's class name without the object's name in it.
  std::string GetCurrentStateName() const;

  // ---- state selection (enemy_state_selection.cpp) ----
  void ExecuteState(EnemyState* state);
  void ForceExecutionState(EnemyState* state);
  template <class T>
  void ExecuteState() {
    startStateOfKind(dynamic_cast<EnemyState*>(gameObject().getComponent<T>()), T::kClassName, false);
  }
  template <class T>
  void ForceExecuteState() {
    startStateOfKind(dynamic_cast<EnemyState*>(gameObject().getComponent<T>()), T::kClassName, true);
  }
  template <class T>
  bool CurrentStateIs() const {
    return currentState && dynamic_cast<T*>(currentState);
  }
  template <class T>
  bool StateFinished() const {
    return CurrentStateIs<T>() && stateFinished;
  }
  bool CurrentStateFinished() const { return currentState && stateFinished; }
  /// Called by states when they are done.
  void StateFinished() { stateFinished = true; }
  void ExecuteDefaultState();
  void ExecuteNextState();
  void TryExecuteNextState();
  void ExecuteRandomState();
  void TryExecuteRandomState();
  void ExecuteRandomStateExecptCurrent();
  /// Idle on game over: leaves the current state for the first idle state.
  void TryToPutInIdle();

  // ---- trace (enemy_trace.cpp) ----
  void ClearLog() { debugLog.clear(); }
  void AppendLog(const std::string& line, const std::string& funcion, const std::string& directorio,
                 int lineaDelCodigo);
  /// The last `count` entries of the trace, oldest first.
  std::vector<std::string> LastTraceEntries(int count) const;

  void declareFields(ek::Fields& f) override;
  void report(nlohmann::json& entry) const override;
  void awake() override;
  void update() override;
  void lateUpdate() override;

 protected:
  void trace(const std::string& line, const char* function, const char* file, int line_) {
    AppendLog(line, function, file, line_);
  }
  /// The hero's transform, or null.
  ek::Transform* heroTransform() const;

 private:
  void StartAwakeEnemy();
  ek::Routine _AwakeEnemy();
  ek::Routine _SleepEnemy();
  ek::Routine _ChangeLookDirection();
  void startStateOfKind(EnemyState* state, const char* kind, bool forced);
  /// Leaves the current state through its exit and cooldown and clears it.
  void leaveCurrentState(bool clearCurrentFlag);
  void startState(EnemyState* state, bool forced);
  void declareCombatFields(ek::Fields& f);
  void spawnEffect(const std::string& path);
  void dropSouls();
  int traceEntries_ = 0;
};
