#pragma once
/// The game-services client of this build: sign-in always succeeds, and achievement
/// progress and leaderboard scores are kept on this machine in "services.json" in the save
/// folder, so they last from run to run and each save folder has its own:
///   {"achievements": {"achievement_el_gigante": {"progress": 100, "reports": 2}},
///    "leaderboards": {"leaderboard_souls": [5, 5]}}
/// A file that cannot be read is reported, kept as "services.json.bad", and treated as
/// empty.

#include <filesystem>
#include <map>
#include <string>
#include <vector>

class LocalGameServices {
 public:
  static constexpr const char* kFileName = "services.json";
  /// Highest scores a leaderboard keeps.
  static constexpr std::size_t kMaxScores = 100;

  struct Achievement {
    /// Percent, 0 to 100; 100 is unlocked.
    double progress = 0;
    /// Incremental steps reported so far.
    long long steps = 0;
    /// How many times progress was reported.
    int reports = 0;
  };

  explicit LocalGameServices(std::filesystem::path folder);

  bool Authenticate() { return true; }
  void ReportProgress(const std::string& achievementId, double percent);
  void IncrementAchievement(const std::string& achievementId, int steps);
  void ReportScore(const std::string& leaderboardId, long long score);

  const std::map<std::string, Achievement>& achievements() const { return achievements_; }
  /// The scores of a board, best first.
  std::vector<long long> scores(const std::string& leaderboardId) const;
  /// What was wrong with the file when it was read; empty for a good or missing file.
  const std::string& problem() const { return problem_; }

 private:
  void load();
  void save();
  std::filesystem::path file_;
  std::map<std::string, Achievement> achievements_;
  std::map<std::string, std::vector<long long>> leaderboards_;
  std::string problem_;
};
