// Waking, sleeping, the frame and facing of an enemy.

#include "game/ai/core/enemy_behaviour.h"

#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "game/ai/core/enemy_state.h"
#include "game/ai/core/enemy_world.h"
#include "game/player/animation/animator_controller.h"
#include "game/player/sensors/dash_object.h"
#include "game/player/sensors/layer_checker.h"

// Takes an enemy from asleep to awake and back, and runs its AI in between. A wake-up ends in
// StartAwakeEnemy, which sets the active tag and calls the controller's OnEnemyAwake; from then on
// update drives the current state first and the controller's hook second. Two flags carry the
// progress: enemyIsActive marks a wake-up begun by sight or by the sensor, enemyIsAwake lets the
// AI run, and SleepEnemy acts only when both are set. Facing lives in rotation, which update
// copies to the transform.
void EnemyBehaviour::declareFields(ek::Fields& f) {
  f("enemyAwakeMode", enemyAwakeMode)("enemySleepMode", enemySleepMode)("activationVision", activationVision)(
      "difficulty", difficulty)("spriteHolder", spriteHolder)("animatorController", animatorController)(
      "awakeDelay", awakeDelay)("health", health)("canReborn", canReborn)("rebornDelay", rebornDelay)(
      "canBeDestroy", canBeDestroy)("useWeakPoints", useWeakPoints)("dashPoint", dashPoint)(
      "dieEffect", dieEffect)("damageEffect", damageEffect)("deadBody", deadBody)("centerOffset", centerOffset)(
      "changeLookDirectionDelay", changeLookDirectionDelay);
  declareCombatFields(f);
}

void EnemyBehaviour::report(nlohmann::json& entry) const {
  entry["state"] = GetCurrentStateName();
  entry["health"] = health;
  entry["awake"] = enemyIsAwake;
  entry["dead"] = enemyIsDead;
  entry["lookingRight"] = isLookingRight;
  entry["trace"] = LastTraceEntries(3);
}

void EnemyBehaviour::awake() {
  gameObject().tag = kInactiveTag;
  rotation = transform().eulerAngles();
  // Collected before the hook and the possible wake-up below, so both can already use the list.
  enemyStates = gameObject().getComponents<EnemyState>();
  OnAwakeObject();
  if (enemyAwakeMode == EnemyAwakeMode::AlwaysAwake) AwakeEnemy();
  stateFinished = true;
}

// ---- waking and sleeping ---------------------------------------------------------------------

void EnemyBehaviour::AwakeEnemy() {
  if (static_cast<int>(enemyAwakeMode) < 0)
    StartAwakeEnemy();  // no wait at all: awake within this call
  else
    startRoutine(_AwakeEnemy());
}

void EnemyBehaviour::ForceAwakeEnemy() {
  enemyAwakeMode = EnemyAwakeMode::NormalAwake;
  AwakeEnemy();
}

ek::Routine EnemyBehaviour::_AwakeEnemy() {
  // The mode's number is the wait: AwakeAfterTwoSeconds waits 2 seconds and NormalAwake 0.
  co_await ek::Wait(static_cast<float>(enemyAwakeMode));
  StartAwakeEnemy();
}

void EnemyBehaviour::StartAwakeEnemy() {
  enemyIsAwake = true;
  gameObject().tag = kActiveTag;
  EK_ENEMY_TRACE("awake");
  OnEnemyAwake();
}

void EnemyBehaviour::OnVisible() {
  EK_ENEMY_TRACE("visible");
  // AwakeByVision is left to update, as its value 6 would be read here as a six-second wait. The
  // flag is set before the wait, so being seen again during the delay starts no second wake-up.
  if (enemyAwakeMode == EnemyAwakeMode::AwakeByVision || enemyIsActive) return;
  enemyIsActive = true;
  AwakeEnemy();
}

void EnemyBehaviour::OnInvisible() {
  EK_ENEMY_TRACE("invisible");
  SleepEnemy();
}

void EnemyBehaviour::SleepEnemy() {
  if (!enemyIsActive || !enemyIsAwake) return;
  // The negative modes must be sorted out before _SleepEnemy, which takes the mode's number as
  // seconds.
  if (enemySleepMode == EnemySleepMode::NeverSleep || enemyIsDead) return;
  if (enemySleepMode == EnemySleepMode::DestroyAfterSleep || !gameObject().activeInHierarchy()) {
    world().destroy(&gameObject());
    return;
  }
  startRoutine(_SleepEnemy());
}

ek::Routine EnemyBehaviour::_SleepEnemy() {
  co_await ek::Wait(static_cast<float>(enemySleepMode));
  gameObject().tag = kInactiveTag;
  if (currentState) {
    currentState->SetIsCurrentState(false);
    // Stopped before RestoreState, which may start the cooldown as a routine of the state;
    // stopping afterwards would end that cooldown too.
    currentState->stopAllRoutines();
    currentState->OnExitState();
    currentState->RestoreState();
    currentState = nullptr;
    stateFinished = true;
  }
  EK_ENEMY_TRACE("asleep");
  isLookingRight = false;
  enemyIsActive = false;
  enemyIsAwake = false;
  // A turn cut off by the stop below never clears this flag itself, and update would then start no
  // further turn.
  changingDirection = false;
  stopAllRoutines();  // ends this routine too, where it stands
}

// ---- the frame -------------------------------------------------------------------------------

void EnemyBehaviour::update() {
  if (enemyAwakeMode == EnemyAwakeMode::AwakeByVision && !enemyIsActive && activationVision &&
      activationVision->isTouching()) {
    enemyIsActive = true;
    StartAwakeEnemy();
  }
  if (!enemyIsAwake) return;
  GameState state = enemy_world::gameState();
  if (!enemyIsDead && state == GameState::InGame) {
    if (currentState) currentState->OnUpdateState();
    OnEnemyUpdate();
    // The state or the hook may have killed or destroyed the enemy, so nothing more is done with
    // it this frame.
    if (enemyIsDead || isDestroyed()) return;
    if (targetToLook && !changingDirection) startRoutine(_ChangeLookDirection());
    // Overwrites the transform's angles, so a turn written only to the transform is lost here;
    // change rotation instead.
    transform().setEulerAngles(rotation);
    inIdle = false;
  }
  if (enemyIsAwake && state == GameState::GameOver && !inIdle) TryToPutInIdle();
}

void EnemyBehaviour::lateUpdate() {
  // Without a hero the AI halts at once, with no sleep delay, while the tag and currentState stay
  // as they are.
  if (enemyIsAwake && !enemy_world::heroTransform()) {
    enemyIsActive = false;
    enemyIsAwake = false;
    changingDirection = false;  // the turn routine stops with the rest
    stopAllRoutines();
  }
}

// ---- facing ----------------------------------------------------------------------------------

ek::Routine EnemyBehaviour::_ChangeLookDirection() {
  changingDirection = true;
  // Read before the wait, so the turn goes to the side the target was on at the start, even if it
  // moves or disappears meanwhile. With the target at x 3 and the enemy at x 5, dx is -2 and the
  // yaw becomes 180; a dx of 0 also counts as left.
  float dx = targetToLook->transform().position().x - transform().position().x;
  co_await ek::Wait(changeLookDirectionDelay);
  rotation.y = dx > 0 ? 0.0f : 180.0f;
  isLookingRight = dx > 0;
  changingDirection = false;
}

void EnemyBehaviour::SetLookAtPlayer() {
  if (ek::Transform* hero = enemy_world::heroTransform()) SetLookAt(hero);
}

ek::Transform* EnemyBehaviour::heroTransform() const { return enemy_world::heroTransform(); }

ek::Vec2 EnemyBehaviour::GetMassCenter() const { return transform().position().xy() + centerOffset; }

void EnemyBehaviour::PlayAnimation(const std::string& clip) {
  if (clip.empty()) return;
  if (AnimatorController* animator = animatorController.get()) animator->PlayAnimation(clip);
}

std::string EnemyBehaviour::GetCurrentStateName() const {
  if (!currentState) return "No State";
  std::string name = currentState->className();
  const std::string& objectName = gameObject().name;
  // An empty name is found at position 0 and erases nothing, so the loop would never end. For an
  // object "Bat", a class "BatIdle" gives "Idle".
  if (!objectName.empty())
    for (auto at = name.find(objectName); at != std::string::npos; at = name.find(objectName))
      name.erase(at, objectName.size());
  return name;
}
