#pragma once
/// The level of the loaded floor: it plays the level's music and the battle music of fights,
/// shows the level's name on the HUD, and decides what a destroyed enemy or prop drops (a
/// heart for a hurt hero, or a power-up) from a small budget per visit of the scene. Placed in
/// scenes only, never created from a template; a boss's fight broadcast reaches it.

#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "game/ai/i_final_boss_state_reporter.h"

class LevelManager : public ek::Component, public IFinalBossStateReporter {
  EK_COMPONENT(LevelManager)

 public:
  static constexpr const char* kHeartTemplatePath = "PowerUps/PickUps/Heart";
  /// A power-up's pick-up template is this folder followed by the power-up's name.
  static constexpr const char* kPowerUpTemplateFolder = "PowerUps/PickUps/";
  /// Below this share of its maximum health the hero counts as hurt and may get a heart.
  static constexpr float kHurtShare = 0.55f;
  /// Where a drop appears above the point asked for, and its upward push.
  static constexpr float kDropRaise = 0.9f;
  static constexpr float kDropImpulse = 14;
  /// Power-up numbers the fallback draw picks from when the level names none (0 … 10).
  static constexpr int kFallbackPowerUpEnd = 11;

  /// Drops this visit of the scene may still give (hearts count too, so it may fall below 0).
  int powerUpAmount = 2;
  /// Names of the power-ups this level may drop (their pick-ups are
  /// kPowerUpTemplateFolder + name); may be empty.
  std::vector<std::string> availablePowerUps;
  /// Kept from the level data; nothing reads it.
  ek::Vec3 initialPosition;
  /// Shown on the HUD by ShowLevelText; empty shows nothing.
  std::string levelName;
  std::string levelMusic;
  std::string battleMusic;
  /// Shows the name once the floor is in play (set on the first floor of each level).
  bool showLevelTextOnStart = false;

  /// The level manager of the loaded scenes, or null.
  static LevelManager* instance();

  void declareFields(ek::Fields& f) override;
  void report(nlohmann::json& entry) const override;
  /// Starts the level's music (and, when set, shows its name once in game).
  void start() override;

  void ShowLevelText();
  /// The hero has come to a boss's room: silence before the fight.
  void InBossArea();
  void StartBossBattle() { PlayBattleMusic(); }
  void StartBattle() { PlayBattleMusic(); }
  void StopBattle();
  void StartBossFight() override { PlayBattleMusic(); }
  void FinalBossWasKilled() override { PlayBattleMusic(); }
  /// Nothing to do when the alternative scene loader has loaded the scene.
  void OnLoadNewScene() {}

  bool CanGivePowerUp() const { return powerUpAmount > 0; }
  void RemovePowerUp() { --powerUpAmount; }
  /// The drop where an enemy died or a prop broke, at (x, y): maybe a heart, maybe a
  /// power-up, maybe nothing (see level_manager.cpp).
  void GivePowerUp(float position_x, float position_y);

 private:
  void PlayBattleMusic();
  ek::Routine _ShowLevelTextInGame();
  /// The pick-up template of a randomly chosen power-up (it may name none that exists).
  std::string ChoosePowerUpTemplate();
};
