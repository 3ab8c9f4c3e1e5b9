// Counters with their setter rules, the slow refills of health and SP, and heart use.

#include <algorithm>

#include "engine/core/world.h"
#include "game/audio/sfx.h"
#include "game/effects/sprite_fade_effect.h"
#include "game/flow/scene_helper.h"
#include "game/persistence/save_system.h"
#include "game/player/player_controller.h"
#include "game/ui/hud.h"

namespace {
constexpr float kMaximumRefillSpeed = 30;  // points/s
constexpr float kHeartHealShare = 0.5f;    // of the maximum health
constexpr float kHeartHealSpeed = 32;      // points/s asked for (the refill caps it)
constexpr float kHealingPause = 1;         // seconds without control while a heart is used
}  // namespace

void PlayerController::LoadHeroVariables() {
  gameObject().setActive(true);
  if (SpriteFadeEffect* fade = spriteFadeEffect.get()) {
    fade->gameObject().setActive(true);
    fade->FadeIn();
  } else {
    setSpriteAlpha(1);
  }
  SaveSystem* save = SaveSystem::instance();
  if (save) {
    ek::Vec3 saved = save->LoadPlayerPosition();
    ek::logInfo("hero saved position ", saved.x, ",", saved.y);
    if (saved != ek::Vec3{} && save->LoadCurrentScene() == SceneHelper::GetSceneIdFromName(world().activeScene().name()))
      UpdatePosition(saved.x, saved.y);
    setHeroLevel(save->LoadHeroLevel());
    initialHealth = save->LoadInitialHp();
    initialMpPoints = save->LoadInitialMp();
    initialSpPoints = save->LoadInitialSp();
    strength = static_cast<float>(save->LoadStrength());
    setHeartsNumber(save->LoadHeartsNumber());
    setSoulsNumber(save->LoadHeroSouls());
  }
  if (HUD* hud = HUD::instance()) {
    hud->UpdateInitialHealth(static_cast<float>(initialHealth));
    hud->UpdateInitialSpPoints(static_cast<float>(initialSpPoints));
    hud->UpdateInitialMpPoints(static_cast<float>(initialMpPoints));
    // The loaded counters, whether or not they changed (the setters tell only of changes).
    hud->UpdateHealth(static_cast<float>(initialHealth));
    hud->UpdateHeroLevel(heroLevel);
    hud->UpdateHeartsNumber(heartsNumber);
    hud->UpdateSoulsNumber(soulsNumber);
  }
  setHealth(static_cast<float>(initialHealth));
  setSpPoints(static_cast<float>(initialSpPoints));
}

void PlayerController::setHealth(float value) {
  float clamped = ek::clamp(value, 0, static_cast<float>(initialHealth));
  if (clamped == health) return;
  health = clamped;
  if (HUD* hud = HUD::instance()) hud->UpdateHealth(health);
}

void PlayerController::setSpPoints(float value) {
  float clamped = ek::clamp(value, 0, static_cast<float>(initialSpPoints));
  // A cost larger than what is left keeps the points but shows an empty bar until the next change.
  if (clamped != _spPoints) {
    spPointsShown_ = clamped;
    if (HUD* hud = HUD::instance()) hud->UpdateSpPoints(clamped);
  }
  if (value >= 0) _spPoints = clamped;
}

void PlayerController::setMpPoints(float value) {
  float clamped = ek::clamp(value, 0, static_cast<float>(initialMpPoints));
  if (clamped != mpPoints)
    if (HUD* hud = HUD::instance()) hud->UpdateMpPoints(clamped);
  if (value >= 0) mpPoints = clamped;
}

void PlayerController::setSoulsNumber(int value) {
  if (value == soulsNumber) return;
  soulsNumber = std::max(value, 0);
  if (HUD* hud = HUD::instance()) hud->UpdateSoulsNumber(value);
}

void PlayerController::setHeartsNumber(int value) {
  if (value == heartsNumber) return;
  heartsNumber = std::max(value, 0);
  if (HUD* hud = HUD::instance()) hud->UpdateHeartsNumber(value);
}

void PlayerController::setHeroLevel(int value) {
  if (value == heroLevel) return;
  heroLevel = value;
  if (HUD* hud = HUD::instance()) hud->UpdateHeroLevel(value);
}

void PlayerController::RecoverHp(float amount, float speed) {
  recoverHpAmount += amount;
  recoverHpSpeed = std::min(speed, kMaximumRefillSpeed);
  if (recoveringHp) return;
  recoveringHp = true;
  startRoutine(RecoverHpRoutine());
}

void PlayerController::RecoverSp(float amount, float /*speed*/) {
  recoverSpAmount += amount;
  recoverSpSpeed = std::min(strength, kMaximumRefillSpeed);
  if (recoveringHp) return;
  // Every call starts another refill while no health refill runs; they add up.
  recoveringSp = true;
  startRoutine(RecoverSpRoutine());
}

ek::Routine PlayerController::RecoverHpRoutine() {
  while (recoveringHp) {
    float step = world().clock().deltaTime() * recoverHpSpeed;
    currentHpRecovered += step;
    setHealth(health + step);
    if (currentHpRecovered >= recoverHpAmount || health >= static_cast<float>(initialHealth)) {
      currentHpRecovered = 0;
      recoverHpAmount = 0;
      recoveringHp = false;
      break;
    }
    co_await ek::NextFrame();
  }
}

ek::Routine PlayerController::RecoverSpRoutine() {
  while (recoveringSp) {
    float step = world().clock().deltaTime() * recoverSpSpeed;
    currentSpRecovered += step;
    setSpPoints(spPoints() + step);
    if (currentSpRecovered >= recoverSpAmount || spPoints() >= static_cast<float>(initialSpPoints)) {
      currentSpRecovered = 0;
      recoverSpAmount = 0;
      recoveringSp = false;
      break;
    }
    co_await ek::NextFrame();
  }
}

// Dash with up held: a heart heals half the maximum health, standing still for a moment.
void PlayerController::HandleRecoverHealth() {
  if (!dashButtonPressed || movementDirection.y <= 0 || takingHealth || heartsNumber < 1) return;
  setHeartsNumber(heartsNumber - 1);
  PlaySfx(recoverHealthSfx);
  startRoutine(HealingPause());
  RecoverHp(static_cast<float>(initialHealth) * kHeartHealShare, kHeartHealSpeed);
}

ek::Routine PlayerController::HealingPause() {
  isControlable = false;
  takingHealth = true;
  setVelocity({});
  playAnimation(AnimationId::RecoverHealth);
  co_await ek::Wait(kHealingPause);
  playAnimation(AnimationId::Idle);
  isControlable = true;
  takingHealth = false;
}
