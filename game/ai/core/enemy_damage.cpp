// Hits, death, souls and the effects that go with them.

#include <cmath>

#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "game/ai/core/enemy_behaviour.h"
#include "game/ai/core/enemy_state.h"
#include "game/ai/states/attack/enemy_reaction_states.h"
#include "game/camera/camera_controller.h"
#include "game/flow/level_manager.h"
#include "game/pickups/soul_controller.h"

// Turns hits into lost health and, at zero or below, into the enemy's death. Body hits and weak
// point hits pass their own checks and meet in ReceiveDamage, which gives way to the shield,
// forces the hurt state, takes the health and plays the feedback. A killing blow leaves the
// current state, tells the listeners, marks the enemy dead and ends in OnDie, which drops souls,
// spawns the effect, shows the dead body and hides or destroys the enemy.
void EnemyBehaviour::declareCombatFields(ek::Fields& f) {
  f("shieldGameObject", shieldGameObject)("damageFeedbackEffect", damageFeedbackEffect);
}

void EnemyBehaviour::ActivateShield() {
  if (ShieldGameObject* shield = shieldGameObject.get()) shield->Activate();
}

void EnemyBehaviour::DesactivateShield() {
  if (ShieldGameObject* shield = shieldGameObject.get()) shield->Desactivate();
}

void EnemyBehaviour::TakeDamage(int damagePoints) {
  if (enemyIsDead || useWeakPoints) return;
  ReceiveDamage(damagePoints);
}

// useWeakPoints is not checked here, so these hits count whether or not the body can be hurt.
void EnemyBehaviour::TakeDamageFromWeakPoint(int damagePoints) {
  if (enemyIsDead) return;
  ReceiveDamage(damagePoints);
}

void EnemyBehaviour::ReceiveDamage(int damagePoints) {
  // The shield took this blow a moment ago: the body is spared.
  if (ShieldGameObject* shield = shieldGameObject.get(); shield && shield->receivingDamage) return;
  if (CameraController* camera = CameraController::instance()) camera->ShakeVerticalCameraMedium();
  // Looks for a hurt state first, so an enemy that has none keeps its current state when hit.
  for (EnemyState* state : enemyStates)
    if (dynamic_cast<EnemyHurtState*>(state)) {
      ForceExecuteState<EnemyHurtState>();
      break;
    }
  health -= damagePoints;
  EK_ENEMY_TRACE("hit for " + std::to_string(damagePoints) + ", health " + std::to_string(health));
  if (CombatSystem2D::DamageFeedbackEffect* blink = damageFeedbackEffect.get()) blink->PlayBlinkDamageEffect(kDamageBlinkSeconds);
  spawnEffect(damageEffect);
  // Exactly zero is death as well, and health may go negative: 3 health and a hit for 5 leave -2.
  if (health > 0) return;

  EK_ENEMY_TRACE("dead");
  if (currentState) {
    currentState->OnExitState();
    currentState->RestoreState();
    currentState = nullptr;
  }
  stopAllRoutines();
  world().broadcast<IEnemyStateReporter>([](IEnemyStateReporter& r) { r.EnemyWasKilled(); }, "EnemyWasKilled");
  // Set before OnDie: from here both damage entries, SleepEnemy and the in-game part of update
  // turn away, which matters when canReborn keeps the object.
  enemyIsDead = true;
  ek::Vec2 center = GetMassCenter();
  if (LevelManager* level = LevelManager::instance()) level->GivePowerUp(center.x, center.y);
  OnDie();
}

void EnemyBehaviour::OnDie() {
  stopAllRoutines();
  dropSouls();
  spawnEffect(dieEffect);
  if (ek::GameObject* body = deadBody.get()) {
    // Detached before the enemy is destroyed below, so that the body does not go with its parent.
    body->transform().setParent(nullptr);
    body->setActive(true);
  }
  if (canReborn) {
    if (ek::GameObject* sprite = spriteHolder.get()) sprite->setActive(false);
  } else {
    world().destroy(&gameObject());
  }
}

void EnemyBehaviour::dropSouls() {
  if (!world().data().templateExists(kSoulTemplatePath)) return;
  float n = world().random().range(0.1f * static_cast<float>(difficulty), 0.5f * static_cast<float>(difficulty));
  ek::Vec2 center = GetMassCenter();
  // Counting up to a fraction rounds it up. Difficulty 4 draws n between 0.4 and 2, which gives
  // one or two souls; difficulty 0 gives none.
  for (int i = 0; static_cast<float>(i) < n; ++i) {
    ek::GameObject* soul = world().instantiate(kSoulTemplatePath, ek::Vec3{center});
    if (!soul) return;
    if (auto* controller = soul->getComponentInChildren<SoulController>(true)) controller->Activate();
  }
}

// Splat emitters spray around their own up direction already, so every effect is spawned
// unrotated.
void EnemyBehaviour::spawnEffect(const std::string& path) {
  if (path.empty()) return;
  world().instantiate(path, ek::Vec3{GetMassCenter()});
}
