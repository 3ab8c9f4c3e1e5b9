// Counters with their setter rules, and the slow refills of health and SP.

#include <algorithm>

#include "engine/core/world.h"
#include "game/flow/scene_helper.h"
#include "game/persistence/save_system.h"
#include "game/player/player_controller.h"
#include "game/ui/hud.h"

namespace {
constexpr float kMaximumRefillSpeed = 30;  // points/s
}

void PlayerController::LoadHeroVariables() {
  gameObject().setActive(true);
  setSpriteAlpha(1);  // the fade-in comes with the sprite effects
  SaveSystem* save = SaveSystem::instance();
  if (save) {
    ek::Vec3 saved = save->LoadPlayerPosition();
    ek::logInfo("hero saved position ", saved.x, ",", saved.y);
    if (saved != ek::Vec3{} && save->LoadCurrentScene() == SceneHelper::GetSceneIdFromName(world().activeScene().name()))
      UpdatePosition(saved.x, saved.y);
    heroLevel = save->LoadHeroLevel();
    initialHealth = save->LoadInitialHp();
    initialMpPoints = save->LoadInitialMp();
    initialSpPoints = save->LoadInitialSp();
    strength = static_cast<float>(save->LoadStrength());
    heartsNumber = save->LoadHeartsNumber();
    soulsNumber = save->LoadHeroSouls();
  }
  if (HUD* hud = HUD::instance()) {
    hud->UpdateInitialHealth(static_cast<float>(initialHealth));
    hud->UpdateInitialSpPoints(static_cast<float>(initialSpPoints));
    hud->UpdateInitialMpPoints(static_cast<float>(initialMpPoints));
    // The loaded counters, until their setters tell the HUD themselves.
    hud->UpdateHealth(static_cast<float>(initialHealth));
    hud->UpdateHeroLevel(heroLevel);
    hud->UpdateHeartsNumber(heartsNumber);
    hud->UpdateSoulsNumber(soulsNumber);
  }
  health = static_cast<float>(initialHealth);
  setSpPoints(static_cast<float>(initialSpPoints));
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
    health = ek::clamp(health + step, 0, static_cast<float>(initialHealth));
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

// Heart use comes with the vitals.
void PlayerController::HandleRecoverHealth() {}
