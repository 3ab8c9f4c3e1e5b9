#pragma once
/// A trigger zone placed in a level: each time the hero walks into it, it unlocks its
/// achievement and reports a score of 5 to the game's leaderboard. There is no once-only
/// guard; the services count every report.

#include <string>
#include <vector>

#include "engine/core/component.h"
#include "game/services/achievement_id.h"

class AchievementUnlocker : public ek::Component {
  EK_COMPONENT(AchievementUnlocker)

 public:
  static constexpr long long kScore = 5;

  /// The services' identifier of each AchievementId, in its order.
  std::vector<std::string> achievements{"achievement_el_gigante", "achievement_zormanos_al_ataque",
                                        "achievement_manitas_de_fuego", "achievement_increible_habilidad"};
  AchievementId unlockAchievement = AchievementId::achievement_el_gigante;
  /// The leaderboard the score goes to.
  std::string leaderboardId = "leaderboard_souls";

  void declareFields(ek::Fields& f) override {
    f("achievements", achievements)("unlockAchievement", unlockAchievement)("leaderboardId", leaderboardId);
  }
  /// A zone whose achievement has no identifier is a data error: logged, and the zone reports nothing.
  void awake() override;
  void onTriggerEnter2D(ek::Collider2D& other) override;
};
