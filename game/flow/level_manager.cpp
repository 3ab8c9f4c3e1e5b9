#include "game/flow/level_manager.h"

#include "engine/core/world.h"
#include "engine/physics/rigid_body_2d.h"
#include "game/audio/audio_manager.h"
#include "game/flow/game_manager.h"
#include "game/localisation/level_texts.h"
#include "game/player/player_controller.h"
#include "game/ui/hud.h"

namespace {
// Integer draws (upper bound excluded). A power-up may drop only when the first draw is above
// 0: two chances in nine for a hero who holds one already, two in seven otherwise. A hurt hero
// gets a heart when the second draw is above 0: nine chances in twenty.
constexpr int kPowerUpDrawMinHolding = -6;
constexpr int kPowerUpDrawMin = -4;
constexpr int kPowerUpDrawEnd = 3;
constexpr int kHeartDrawMin = -10;
constexpr int kHeartDrawEnd = 10;

bool heroIsHurt(const PlayerController* hero) {
  return hero && hero->health < LevelManager::kHurtShare * static_cast<float>(hero->initialHealth);
}
}  // namespace

LevelManager* LevelManager::instance() { return ek::World::current().findObjectOfType<LevelManager>(); }

void LevelManager::declareFields(ek::Fields& f) {
  f("powerUpAmount", powerUpAmount)("availablePowerUps", availablePowerUps)("initialPosition", initialPosition)(
      "levelName", levelName)("levelMusic", levelMusic)("battleMusic", battleMusic)(
      "showLevelTextOnStart", showLevelTextOnStart);
}

void LevelManager::report(nlohmann::json& entry) const {
  entry["levelManager"] = {{"levelName", levelName}, {"powerUpAmount", powerUpAmount}};
}

void LevelManager::start() {
  if (AudioManager* audio = AudioManager::instance()) audio->PlayMusic(levelMusic);
  if (showLevelTextOnStart) startRoutine(_ShowLevelTextInGame());
}

// Behind the loading screen the name would fade unseen.
ek::Routine LevelManager::_ShowLevelTextInGame() {
  co_await ek::WaitUntil([] {
    GameManager* manager = GameManager::instance();
    return !manager || manager->InGame();
  });
  ShowLevelText();
}

void LevelManager::ShowLevelText() {
  if (levelName.empty()) return;
  if (HUD* hud = HUD::instance()) hud->ShowLevelText(LevelNameText(levelName));
}

void LevelManager::InBossArea() {
  if (AudioManager* audio = AudioManager::instance()) audio->StopMusic();
}

void LevelManager::StopBattle() {
  if (AudioManager* audio = AudioManager::instance()) audio->PlayMusic(levelMusic);
}

void LevelManager::PlayBattleMusic() {
  if (AudioManager* audio = AudioManager::instance()) audio->PlayMusic(battleMusic);
}

// The power-up draw comes first and is made whatever follows, so the random sequence is the
// same whether a heart, a power-up or nothing drops.
void LevelManager::GivePowerUp(float position_x, float position_y) {
  ek::Random& random = world().random();
  PlayerController* hero = PlayerController::instance();
  int draw = random.range(hero && hero->HasPowerUp() ? kPowerUpDrawMinHolding : kPowerUpDrawMin, kPowerUpDrawEnd);
  bool budgetLeft = CanGivePowerUp();
  ek::logInfo("POWERUP random ", draw, ", budget ", powerUpAmount);

  std::string prefab;
  if (heroIsHurt(hero) && random.range(kHeartDrawMin, kHeartDrawEnd) > 0) {
    prefab = kHeartTemplatePath;  // whatever the budget and the power-up draw say
  } else if (draw <= 0 || !budgetLeft) {
    return;
  } else {
    prefab = ChoosePowerUpTemplate();
  }
  if (!world().data().templateExists(prefab)) {
    ek::logInfo("POWERUP no pick-up \"", prefab, "\"");
    return;
  }
  ek::GameObject* drop = world().instantiate(prefab, {position_x, position_y + kDropRaise, 0});
  if (!drop) return;
  if (auto* body = drop->getComponent<ek::RigidBody2D>()) body->addForce({0, kDropImpulse}, ek::ForceMode2D::Impulse);
  RemovePowerUp();
}

// Until the power-up pick-ups exist, the fallback's numbers name no template, so a level
// without its own list drops hearts only.
std::string LevelManager::ChoosePowerUpTemplate() {
  ek::Random& random = world().random();
  if (!availablePowerUps.empty())
    return kPowerUpTemplateFolder + availablePowerUps[random.range(0, static_cast<int>(availablePowerUps.size()))];
  return kPowerUpTemplateFolder + std::to_string(random.range(0, kFallbackPowerUpEnd));
}
