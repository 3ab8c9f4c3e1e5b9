// Taking damage, the knock-back and immunity after a hit, death and the restart after a
// game over.

#include <cmath>

#include "engine/core/world.h"
#include "engine/physics/rigid_body_2d.h"
#include "game/audio/sfx.h"
#include "game/combat/damage_feedback_effect.h"
#include "game/flow/game_manager.h"
#include "game/flow/scene_helper.h"
#include "game/flow/state_reporters.h"
#include "game/persistence/save_system.h"
#include "game/pickups/soul_controller.h"
#include "game/player/player_controller.h"
#include "game/player/power_up_owner.h"

namespace {
constexpr float kKnockBackX = 7;              // impulse backwards
constexpr float kKnockBackY = 4;              // impulse up
constexpr float kKnockBackDuration = 0.4f;    // seconds without control
constexpr float kImmunityAfterControl = 0.6f; // seconds more without taking damage
constexpr int kSoulsPerPickUp = 10;
constexpr const char* kSoulTemplate = "Soul/Soul";

bool inGame() {
  GameManager* manager = GameManager::instance();
  return manager && manager->InGame();
}
}  // namespace

void PlayerController::TakeDamage(int damagePoints) {
  ek::logInfo("hero hit for ", damagePoints, ": recovering ", playerIsRecovering, ", dead ", playerIsDead,
               ", dash attack ", playerIsDoingDashingAttack || playerIsFinishingDashingAttack, ", rolling ",
               playerIsRolling);
  if (playerIsRecovering || playerIsDead || playerIsDoingDashingAttack || playerIsFinishingDashingAttack ||
      playerIsRolling || !inGame())
    return;
  playerIsRecovering = true;
  if (auto* blink = damageFeedbackEffect.get()) blink->PlayBlinkDamageEffect();
  if (!isGod && !godMode) setHealth(health - static_cast<float>(damagePoints));
  if (!bloodPrefab.empty()) world().instantiate(bloodPrefab, transform().position(), transform().rotation());
  if (playerIsOnRope) {
    setKinematic(false);
    setGravityScale(1);
    canDoubleJump = true;
    FinishClimbing();
  }
  if (health > 0) {
    PlaySfx(damageSfx);
    startRoutine(KnockBack());
  }
  if (health <= 0) Die();
}

// Thrown backwards and up, whatever side the hit came from; immune for a second in all.
ek::Routine PlayerController::KnockBack() {
  playerCanMove = false;
  playAnimation(AnimationId::Hurt);
  // From a standstill: added to a run at full speed the push would barely stop the hero.
  setVelocity({});
  addImpulse({-kKnockBackX * ek::sign(transform().right().x), kKnockBackY});
  co_await ek::Wait(kKnockBackDuration);
  setVelocity({});
  playAnimation(AnimationId::Idle);
  playerCanMove = true;
  co_await ek::Wait(kImmunityAfterControl);
  playerIsRecovering = false;
  if (auto* blink = damageFeedbackEffect.get()) blink->StopBlinkDamageEffect();
}

void PlayerController::Die() {
  bool god = isGod || godMode;
  if (god && velocity().y < 0) UpdatePosition(lastPositionOnGround.x, lastPositionOnGround.y);
  if (playerIsDead || god || playerIsRolling || !inGame()) return;

  HideDustEffects();
  Hide();
  PlaySfx(damageSfx);
  // Spilt first, so that the souls hear of the death too and stay where the hero fell.
  SpillSouls();
  world().broadcast<IPlayerStateReporter>([](IPlayerStateReporter& r) { r.OnPlayerDead(); }, "OnPlayerDead");
  setSoulsNumber(0);
  if (!damagePrefab.empty())
    if (ek::GameObject* remains = world().instantiate(damagePrefab, transform().position(), transform().rotation()))
      world().keepAcrossLoads(remains);

  setVelocity({});
  stopAllRoutines();
  if (GameManager* manager = GameManager::instance()) manager->GameOver();
  playerIsRecovering = false;
  playerIsDead = true;
  if (auto* blink = damageFeedbackEffect.get()) blink->StopBlinkDamageEffect();
  if (ek::GameObject* holder = spriteHolder.get()) holder->setActive(false);
}

// One soul per ten carried falls where the hero died, and the carried count is saved as lost
// there, to be given back when the hero returns.
void PlayerController::SpillSouls() {
  if (!world().data().templateExists(kSoulTemplate)) return;
  ek::Vec3 at = transform().position();
  for (int i = 0; i < soulsNumber / kSoulsPerPickUp; ++i)
    if (ek::GameObject* soul = world().instantiate(kSoulTemplate, at))
      if (SoulController* controller = soul->getComponent<SoulController>()) controller->ActivateOnWorld();
  if (SaveSystem* save = SaveSystem::instance()) {
    save->SaveWorldSoulsNumber(soulsNumber);
    save->SaveWorldSoulsPosition(at.x, at.y, at.z);
    save->SaveWorldSoulsSceneId(SceneHelper::GetSceneIdFromName(world().activeScene().name()));
    // The souls it carried lie where it fell now: the slot must not give them back a second
    // time when the hero comes back.
    save->SaveHeroSouls(0);
  }
}

void PlayerController::RestartGameObject() {
  LoadHeroVariables();
  playerIsDead = false;
  setHealth(static_cast<float>(initialHealth));
  if (IPowerUpOwner* owner = powerUpHolderController()) owner->ResetPowerUp();
  playAnimation(AnimationId::Idle);
  playerIsClimbing = playerIsAttacking = playerIsRolling = playerIsDoingDashingAttack = false;
  playerIsJumping = playerIsFinishingDashingAttack = playerIsJumpingFromWall = false;
  playerIsJumpingFromCorner = playerIsRecovering = isRestoringFromFall = false;
  playerCanMove = playerCanClimbOnWall = canDoubleJump = canAttack = playerCanLook = true;
  // A death stops the routines that would have ended a heart's pause or a refill; without
  // this a hero who died healing would come back frozen, and one who died refilling would
  // never refill again.
  isControlable = true;
  takingHealth = false;
  recoveringHp = recoveringSp = false;
  recoverHpAmount = recoverSpAmount = currentHpRecovered = currentSpRecovered = 0;
  setHeartsNumber(3);
  setKinematic(false);
  setGravityScale(1);
  setVelocity({});
  if (ek::GameObject* holder = spriteHolder.get()) holder->setActive(true);
  world().broadcast<IPlayerStateReporter>([](IPlayerStateReporter& r) { r.OnPlayerReborn(); }, "OnPlayerReborn");
}

IPowerUpOwner* PlayerController::powerUpHolderController() const {
  return gameObject().getComponentInChildren<IPowerUpOwner>(true);
}

bool PlayerController::HasPowerUp() const {
  IPowerUpOwner* owner = powerUpHolderController();
  return owner && owner->HasPowerUp();
}
