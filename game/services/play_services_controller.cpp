/*
 * Records each service call as text and forwards it to the local client, which stores it. awake()
 * creates that client and signs in; without a client, calls are recorded but go no further. The
 * two Show methods share openScreen() and build their lines from the client's data. No method here
 * checks loginSuccess before acting.
 */
#include "game/services/play_services_controller.h"

#include "engine/core/singleton.h"
#include "game/localisation/localisation.h"
#include "game/services/services_screen.h"

PlayServicesController* PlayServicesController::instance() { return ek::singletonInstance<PlayServicesController>(); }

void PlayServicesController::declareFields(ek::Fields& f) {
  f("achievementInfo", achievementInfo)("leaderboardId", leaderboardId)("leaderboardTitle", leaderboardTitle);
}

void PlayServicesController::report(nlohmann::json& entry) const {
  entry["playServices"] = {{"loginSuccess", loginSuccess}, {"calls", calls_}};
}

void PlayServicesController::awake() {
  // An instance that fails the claim gets no client and does not sign in, so it never opens the
  // save file.
  if (!ek::claimSingleton(this)) return;
  // The client must exist before SignIn(), which otherwise sets loginSuccess to false.
  client_ = std::make_unique<LocalGameServices>(world().options().saveDir);
  SignIn();
}

void PlayServicesController::SignIn() {
  calls_.push_back("SignIn");
  loginSuccess = client_ && client_->Authenticate();
}

void PlayServicesController::UnlockAchievement(const std::string& achievementId) {
  calls_.push_back("UnlockAchievement " + achievementId);
  // 100 is the value ShowAchievementsUI() requires before it lists an achievement as unlocked.
  if (client_) client_->ReportProgress(achievementId, 100);
}

void PlayServicesController::IncrementAchievement(const std::string& achievementId, int stepsToIncrement) {
  calls_.push_back("IncrementAchievement " + achievementId + " " + std::to_string(stepsToIncrement));
  if (client_) client_->IncrementAchievement(achievementId, stepsToIncrement);
}

void PlayServicesController::AddScoreToLeaderboard(const std::string& board, long long score) {
  calls_.push_back("AddScoreToLeaderboard " + board + " " + std::to_string(score));
  if (client_) client_->ReportScore(board, score);
}

// Returns null when the template cannot be instantiated or carries no ServicesScreen; both callers
// then show nothing.
ServicesScreen* PlayServicesController::openScreen() {
  // One screen at a time: a second press shows its list on the screen already open.
  if (ServicesScreen* open = world().findObjectOfType<ServicesScreen>()) return open;
  ek::GameObject* created = world().instantiate(kServicesScreenTemplate);
  ServicesScreen* screen = created ? created->getComponent<ServicesScreen>() : nullptr;
  // An object without the component would have no Close() to remove it, so it is destroyed here.
  if (created && !screen) world().destroy(created);
  return screen;
}

void PlayServicesController::ShowAchievementsUI() {
  calls_.push_back("ShowAchievementsUI");
  ServicesScreen* screen = openScreen();
  if (!screen || !client_) return;
  std::vector<std::string> lines;
  for (const AchievementInfo& info : achievementInfo) {
    // An achievement that was never reported has no entry and counts as locked. Only progress
    // decides; the steps counted by IncrementAchievement() are not consulted.
    auto it = client_->achievements().find(info.id);
    bool unlocked = it != client_->achievements().end() && it->second.progress >= 100;
    // The locked text receives only the title, so the description is passed on only once the
    // achievement is unlocked.
    lines.push_back(unlocked ? tr("achievements.unlocked", {tr(info.title), tr(info.description)})
                             : tr("achievements.locked", {tr(info.title)}));
  }
  screen->Show(tr("menu.achievements"), lines);
}

void PlayServicesController::ShowLeaderBoardUI() {
  calls_.push_back("ShowLeaderBoardUI");
  ServicesScreen* screen = openScreen();
  if (!screen || !client_) return;
  std::vector<std::string> lines;
  std::vector<long long> scores = client_->scores(leaderboardId);
  // The client returns scores highest first, so the position is the rank: scores 9 and 5 become
  // "1.  9" and "2.  5".
  for (std::size_t i = 0; i < scores.size(); ++i) lines.push_back(std::to_string(i + 1) + ".  " + std::to_string(scores[i]));
  // An empty board gets one explanatory line instead of a blank list.
  if (lines.empty()) lines.push_back(tr("leaderboard.empty"));
  screen->Show(tr("leaderboard.title", {tr(leaderboardTitle)}), lines);
}
