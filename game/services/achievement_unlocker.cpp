/*
 * Turns the hero's entry into a trigger zone into two reports, an unlock and a score, both sent
 * through PlayServicesController.
 */
#include "game/services/achievement_unlocker.h"

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/physics/collider_2d.h"
#include "game/services/play_services_controller.h"

void AchievementUnlocker::awake() {
  if (static_cast<std::size_t>(unlockAchievement) >= achievements.size())
    ek::logError("AchievementUnlocker on \"", gameObject().name, "\": achievement ", ek::enumName(unlockAchievement),
                 " has no identifier among the ", achievements.size(), " given");
}

void AchievementUnlocker::onTriggerEnter2D(ek::Collider2D& other) {
  if (other.gameObject().tag != "Player") return;
  auto index = static_cast<std::size_t>(unlockAchievement);
  // awake() only logs an index outside the list and leaves the component running, so the index is
  // tested again before it is used.
  if (index >= achievements.size()) return;
  // Without a controller neither report is made.
  PlayServicesController* services = PlayServicesController::instance();
  if (!services) return;
  services->UnlockAchievement(achievements[index]);
  services->AddScoreToLeaderboard(leaderboardId, kScore);
}
