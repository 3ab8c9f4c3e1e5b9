#pragma once
/// The game's only gateway to the game services: sign-in, achievements, leaderboards and
/// their screens. No call waits for a result; a failed sign-in only leaves loginSuccess
/// false. The client behind it is LocalGameServices, which keeps everything in the save
/// folder. Every call is also recorded for the report and the tests.

#include <memory>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "game/services/local_game_services.h"

/// How an achievement is shown on the achievements screen: its title and description
/// are terms of the catalogues (a plain text no catalogue has shows as it is).
struct AchievementInfo {
  std::string id;
  std::string title;
  std::string description;
  void declareFields(ek::Fields& f) { f("id", id)("title", title)("description", description); }
};

class PlayServicesController : public ek::Component {
  EK_COMPONENT(PlayServicesController)

 public:
  static constexpr const char* kTemplatePath = "Game/PlayServicesController";
  static constexpr const char* kServicesScreenTemplate = "UI/Screens/ServicesScreen";
  static PlayServicesController* instance();

  /// Result of the last sign-in.
  static inline bool loginSuccess = false;
  /// Not set by the game.
  static inline bool loged = false;

  /// The achievements screen's names and texts, in its order.
  std::vector<AchievementInfo> achievementInfo;
  /// The leaderboard the screen shows, and its title (a term).
  std::string leaderboardId = "leaderboard_souls";
  std::string leaderboardTitle = "Souls";

  void declareFields(ek::Fields& f) override;
  void report(nlohmann::json& entry) const override;
  /// Starts the client on the save folder and signs in.
  void awake() override;

  void SignIn();
  /// Reports 100 percent for the achievement.
  void UnlockAchievement(const std::string& achievementId);
  void IncrementAchievement(const std::string& achievementId, int stepsToIncrement);
  void AddScoreToLeaderboard(const std::string& leaderboardId, long long score);
  /// Open the services' own screens over whatever is shown.
  void ShowAchievementsUI();
  void ShowLeaderBoardUI();

  /// The client; null before awake.
  LocalGameServices* client() const { return client_.get(); }
  /// Every call so far, e.g. "UnlockAchievement achievement_el_gigante".
  const std::vector<std::string>& calls() const { return calls_; }

 private:
  class ServicesScreen* openScreen();
  std::unique_ptr<LocalGameServices> client_;
  std::vector<std::string> calls_;
};
