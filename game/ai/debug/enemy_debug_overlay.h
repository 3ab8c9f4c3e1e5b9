#pragma once
// The developer overlay: a key ("EnemyOverlay", F3) toggles a label over every awake enemy
// with its current state, its health and the newest lines of its trace. One sits in each
// floor scene; headless runs get the same through each enemy's --report entry, and the
// overlay's own entry counts the enemies killed on the floor so far.

#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/object.h"
#include "game/ai/core/enemy_reporters.h"

class EnemyBehaviour;

class EnemyDebugOverlay : public ek::Component, public IEnemyStateReporter {
  EK_COMPONENT(EnemyDebugOverlay)
 public:
  static constexpr const char* kToggleButton = "EnemyOverlay";
  static constexpr int kTraceLines = 3;
  static constexpr float kLabelHeight = 1.4f;  // world units above the enemy's centre

  bool shown = false;
  int enemiesKilled = 0;

  static constexpr std::size_t kLineLength = 48;  // longer trace lines are cut

  /// The label lines of one enemy: state and health, then the newest trace lines.
  static std::vector<std::string> LabelOf(const EnemyBehaviour& enemy);

  void declareFields(ek::Fields& f) override { f("shown", shown); }
  void report(nlohmann::json& entry) const override {
    entry["shown"] = shown;
    entry["enemiesKilled"] = enemiesKilled;
  }
  void EnemyWasKilled() override { ++enemiesKilled; }
  void update() override;

 private:
  /// Makes `count` label lines exist and shows only those.
  void fitLines(std::size_t count);
  ek::Handle<ek::GameObject> canvas_;
  std::vector<ek::Handle<ek::GameObject>> lines_;
};
