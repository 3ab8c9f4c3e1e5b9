// Starting states and the pickers the controllers choose with.

#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/physics/rigid_body_2d.h"
#include "game/ai/core/enemy_behaviour.h"
#include "game/ai/core/enemy_state.h"
#include "game/ai/states/idle/enemy_idle_state.h"

namespace {
// A random pick that keeps drawing the previous state gives up for the frame after this many.
constexpr int kRandomPicks = 10;
}  // namespace

// Takes the current state through exit and then cooldown. currentState itself stays set, so the
// caller must replace it.
void EnemyBehaviour::leaveCurrentState(bool clearCurrentFlag) {
  if (!currentState) return;
  if (clearCurrentFlag) currentState->SetIsCurrentState(false);
  currentState->OnExitState();
  currentState->RestoreState();
}

// The gates run in a fixed order. The state's own test and the inactive switch stop even a forced
// start, while force skips only the external-only mark and the cooldown. Only a refusal by
// StateCanBeExecuted is counted as a try.
void EnemyBehaviour::startState(EnemyState* state, bool forced) {
  if (!state) return;
  // The old state is left before the new one is asked, so a refusal leaves it running
  // without its exit ever being undone.
  leaveCurrentState(true);
  if (!state->StateCanBeExecuted()) {
    state->TryExecuted();
    return;
  }
  if (state->stateInactive) return;
  if (!forced && (state->onlyExternExecution || state->isBeingRestoring)) return;
  // Cleared before entry, so that a finish set while the state is being entered is not wiped here.
  stateFinished = false;
  currentState = state;
  state->SetEnemyGameObject(this);
  state->OnExecuteState();
  state->SetIsCurrentState(true);
  // Already names the running state, which is how TryExecuteRandomState avoids picking it twice in
  // a row.
  previousState = state;
}

void EnemyBehaviour::ExecuteState(EnemyState* state) { startState(state, false); }

void EnemyBehaviour::ForceExecutionState(EnemyState* state) { startState(state, true); }

void EnemyBehaviour::startStateOfKind(EnemyState* state, const char* kind, bool forced) {
  if (!state) {
    ek::logError("COMPONENT ", kind, " IS NOT ATTACHED TO ", gameObject().name);
    return;
  }
  currentStateName = kind;
  startState(state, forced);
}

// The first state marked initial wins; with none marked, index 0 starts. The index is kept, so a
// start at 2 makes ExecuteNextState go on to 3.
void EnemyBehaviour::ExecuteDefaultState() {
  if (enemyStates.empty()) return;
  currentStateIndex = 0;
  for (std::size_t i = 0; i < enemyStates.size(); ++i)
    if (enemyStates[i]->initialState) {
      currentStateIndex = static_cast<int>(i);
      break;
    }
  ExecuteState(enemyStates[static_cast<std::size_t>(currentStateIndex)]);
}

void EnemyBehaviour::ExecuteNextState() {
  if (enemyStates.empty()) return;
  // Wraps at the end: with three states, 2 becomes 3 and then 0. The index moves even if the start
  // is refused, so the next call tries the following state.
  if (++currentStateIndex >= static_cast<int>(enemyStates.size())) currentStateIndex = 0;
  ExecuteState(enemyStates[static_cast<std::size_t>(currentStateIndex)]);
}

void EnemyBehaviour::TryExecuteNextState() {
  // A refused start leaves stateFinished true, so the next call passes here again and moves one
  // state further.
  if (!stateFinished || enemyStates.empty()) return;
  ++currentStateIndex;
  if (currentStateIndex >= static_cast<int>(enemyStates.size())) {
    currentStateIndex = 0;
    EK_ENEMY_TRACE("back to the first state");
  }
  EnemyState* next = enemyStates[static_cast<std::size_t>(currentStateIndex)];
  EK_ENEMY_TRACE("next state " + std::to_string(currentStateIndex) + ": " + next->className());
  ExecuteState(next);
}

void EnemyBehaviour::ExecuteRandomState() {
  if (enemyStates.empty()) return;
  ExecuteState(enemyStates[static_cast<std::size_t>(world().random().range(0, static_cast<int>(enemyStates.size())))]);
}

void EnemyBehaviour::TryExecuteRandomState() {
  if (!stateFinished || enemyStates.empty()) return;
  for (int pick = 0; pick < kRandomPicks; ++pick) {
    EnemyState* state =
        enemyStates[static_cast<std::size_t>(world().random().range(0, static_cast<int>(enemyStates.size())))];
    // With a single state that has already run, every draw lands here and nothing starts.
    if (state == previousState) continue;
    ExecuteState(state);
    return;
  }
}

// Filters before drawing, so one draw is enough, and it does not wait for the current state to
// finish.
void EnemyBehaviour::ExecuteRandomStateExecptCurrent() {
  std::vector<EnemyState*> others;
  for (EnemyState* state : enemyStates)
    if (!state->isCurrentState) others.push_back(state);
  if (others.empty()) return;
  ExecuteState(others[static_cast<std::size_t>(world().random().range(0, static_cast<int>(others.size())))]);
}

void EnemyBehaviour::TryToPutInIdle() {
  EnemyState* idle = nullptr;
  for (EnemyState* state : enemyStates)
    if (dynamic_cast<EnemyIdleState*>(state)) {
      idle = state;
      break;
    }
  EK_ENEMY_TRACE(idle ? "going idle: the game is over" : "no idle state to go to");
  if (!idle) return;
  stopAllRoutines();
  changingDirection = false;
  if (currentState) {
    currentState->OnExitState();
    currentState->RestoreState();
  }
  ExecuteState(idle);
  // Stops the body after the switch, so speed left from the old state does not carry into idle.
  if (auto* body = gameObject().getComponent<ek::RigidBody2D>()) body->setVelocity({});
  inIdle = true;
  EK_ENEMY_TRACE("idle");
}
