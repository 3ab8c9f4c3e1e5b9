/*
 * Keeps achievements and scores in two maps and mirrors them to a JSON file. The constructor loads
 * the file once; after that each report changes its map entry and rewrites the whole file, while
 * queries read only the maps.
 */
#include "game/services/local_game_services.h"

#include <algorithm>
#include <fstream>
#include <functional>
#include <nlohmann/json.hpp>

#include "engine/core/log.h"
#include "engine/serialization/atomic_file.h"

LocalGameServices::LocalGameServices(std::filesystem::path folder) : file_(std::move(folder) / kFileName) { load(); }

void LocalGameServices::load() {
  std::error_code ec;
  // The error_code form does not throw; a path that cannot be examined counts as a missing file.
  if (!std::filesystem::exists(file_, ec)) return;
  try {
    nlohmann::json j = nlohmann::json::parse(std::ifstream(file_));
    // Both sections are held in named objects because items() refers to them throughout the loops
    // below. An absent section becomes an empty object.
    const nlohmann::json achievements = j.value("achievements", nlohmann::json::object());
    const nlohmann::json leaderboards = j.value("leaderboards", nlohmann::json::object());
    // A missing field takes its default, so {"progress": 100, "reports": 2} loads with 0 steps; a
    // field of the wrong type throws.
    for (const auto& [id, a] : achievements.items())
      achievements_[id] = {a.value("progress", 0.0), a.value("steps", 0LL), a.value("reports", 0)};
    for (const auto& [id, board] : leaderboards.items()) leaderboards_[id] = board.get<std::vector<long long>>();
  } catch (const std::exception& e) {
    problem_ = std::string(kFileName) + ": not readable (" + e.what() + "); starting with no achievements or scores";
    ek::logWarning(problem_);
    // The error may come after some entries were stored, so both maps are emptied rather than left
    // half loaded.
    achievements_.clear();
    leaderboards_.clear();
    // The copy has to be made now, since the next report overwrites the file. A failed copy is
    // ignored through ec.
    std::filesystem::copy_file(file_, file_.string() + ".bad", std::filesystem::copy_options::overwrite_existing, ec);
  }
}

void LocalGameServices::save() {
  nlohmann::json j = {{"achievements", nlohmann::json::object()}, {"leaderboards", nlohmann::json::object()}};
  for (const auto& [id, a] : achievements_)
    j["achievements"][id] = {{"progress", a.progress}, {"steps", a.steps}, {"reports", a.reports}};
  for (const auto& [id, board] : leaderboards_) j["leaderboards"][id] = board;
  // A failed write leaves the maps unchanged, so a later successful save also writes the earlier
  // reports.
  try {
    std::filesystem::create_directories(file_.parent_path());
    ek::AtomicFileWriter writer(file_);
    writer.stream() << j.dump(2) << "\n";
    writer.commit();
  } catch (const std::exception& e) {
    // Like a services client without a connection: the report is lost, the game goes on.
    ek::logError("game services: ", e.what());
  }
}

void LocalGameServices::ReportProgress(const std::string& achievementId, double percent) {
  Achievement& a = achievements_[achievementId];
  // Progress never falls: 130 is stored as 100, and a later 40 leaves it at 100.
  a.progress = std::max(a.progress, std::clamp(percent, 0.0, 100.0));
  ++a.reports;
  save();
}

void LocalGameServices::IncrementAchievement(const std::string& achievementId, int steps) {
  Achievement& a = achievements_[achievementId];
  // Negative steps add nothing, yet the report is still counted. Progress is not touched.
  a.steps += std::max(0, steps);
  ++a.reports;
  save();
}

void LocalGameServices::ReportScore(const std::string& leaderboardId, long long score) {
  std::vector<long long>& board = leaderboards_[leaderboardId];
  board.push_back(score);
  // Sorting comes before the cut so that the lowest score is dropped: a full board ending in 10
  // loses a new 5 at once. Equal scores stay as separate entries.
  std::sort(board.begin(), board.end(), std::greater<>());
  if (board.size() > kMaxScores) board.resize(kMaxScores);
  save();
}

std::vector<long long> LocalGameServices::scores(const std::string& leaderboardId) const {
  auto it = leaderboards_.find(leaderboardId);
  return it == leaderboards_.end() ? std::vector<long long>{} : it->second;
}
