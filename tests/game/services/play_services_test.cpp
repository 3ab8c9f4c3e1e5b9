// The game services: what an achievement zone reports, what the local services keep, and
// the screens that show them.

#include <gtest/gtest.h>

#include <fstream>

#include "game/player/player_controller.h"
#include "game/services/achievement_unlocker.h"
#include "game/services/local_game_services.h"
#include "game/services/play_services_controller.h"
#include "game/services/services_screen.h"
#include "support/world_fixture.h"

namespace {

class PlayServicesTest : public ektest::WorldFixture {
 protected:
  /// A floor with ground, a zone at x = 4 and the hero standing at `heroX`.
  void openFloor(float heroX) {
    // The ground is 1 high and centred at -0.5, so its top lies at y = 0. The hero is not among
    // the listed objects, so it is taken from PlayerController::instance() once the scene is
    // loaded.
    world->data().addScene(
        "Floor1",
        {{"objects",
          {{{"name", "Main Camera"}, {"tag", "MainCamera"}, {"components", {{{"type", "Camera"}}}}},
           {{"name", "Ground"}, {"tag", "Ground"}, {"layer", "Ground"}, {"position", {0, -0.5}},
            {"components", {{{"type", "RigidBody2D"}, {"bodyType", "Static"}}, {{"type", "BoxCollider2D"}, {"size", {40, 1}}}}}},
           {{"name", "Zone"}, {"template", "Services/AchievementZone"}, {"position", {4, 1.5}},
            {"fields", {{"AchievementUnlocker", {{"unlockAchievement", "achievement_manitas_de_fuego"}}}}}}}}});
    world->loadSceneNow("Floor1");
    hero = PlayerController::instance();
    ASSERT_NE(hero, nullptr);
    // The steps after the move let the physics take up the new position before a test goes on.
    hero->transform().setPosition({heroX, 0.9f, 0});
    step(3);
  }
  /// Moves the hero into the zone and out again.
  void walkThroughZone() {
    // The hero is placed directly, without walking. Each wait gives the physics time to notice the
    // change, and the way out matters as much as the way in: without leaving, a second call could
    // not count as a new entry.
    hero->transform().setPosition({4, 0.9f, 0});
    stepSeconds(0.2);
    hero->transform().setPosition({-4, 0.9f, 0});
    stepSeconds(0.2);
  }
  PlayerController* hero = nullptr;
};

TEST_F(PlayServicesTest, AZoneEnteredTwiceReportsTwiceAndTheServicesKeepItAcrossRuns) {
  openFloor(-4);
  PlayServicesController* services = PlayServicesController::instance();
  ASSERT_NE(services, nullptr);
  EXPECT_TRUE(PlayServicesController::loginSuccess);
  walkThroughZone();
  walkThroughZone();
  // Signing in is recorded before anything else. Each entry then adds a pair, the achievement and
  // 5 points for the leaderboard, and the second pair is the same as the first.
  std::vector<std::string> expected{"SignIn",
                                    "UnlockAchievement achievement_manitas_de_fuego",
                                    "AddScoreToLeaderboard leaderboard_souls 5",
                                    "UnlockAchievement achievement_manitas_de_fuego",
                                    "AddScoreToLeaderboard leaderboard_souls 5"};
  EXPECT_EQ(services->calls(), expected) << "no once-only guard";

  // The first services object is still alive and was never told to save, so this read succeeds
  // only if every report is written to disk as it is made.
  LocalGameServices again(saveDir());  // what the next run reads
  ASSERT_EQ(again.achievements().count("achievement_manitas_de_fuego"), 1u);
  // Repeated reports do not add up progress, which stays at 100. Only the report count grows,
  // while the leaderboard keeps both equal scores.
  EXPECT_EQ(again.achievements().at("achievement_manitas_de_fuego").progress, 100);
  EXPECT_EQ(again.achievements().at("achievement_manitas_de_fuego").reports, 2);
  EXPECT_EQ(again.scores("leaderboard_souls"), (std::vector<long long>{5, 5}));
}

TEST_F(PlayServicesTest, TheScreensListTheAchievementsAndTheBestScores) {
  openFloor(-4);
  PlayServicesController* services = PlayServicesController::instance();
  // The lower score is reported first, so finding 40 at the top later shows that the list is
  // ordered by score and not by arrival.
  services->AddScoreToLeaderboard("leaderboard_souls", 5);
  services->AddScoreToLeaderboard("leaderboard_souls", 40);
  services->UnlockAchievement("achievement_el_gigante");

  services->ShowAchievementsUI();
  step();
  ServicesScreen* screen = world->findObjectOfType<ServicesScreen>();
  ASSERT_NE(screen, nullptr);
  EXPECT_EQ(screen->titleText->text, "Achievements");
  // A result of 0 from rfind with start 0 means the line begins with this text. Whatever follows
  // the name is left open.
  EXPECT_EQ(screen->lineTexts[0]->text.rfind("[x] The Giant", 0), 0u) << screen->lineTexts[0]->text;
  EXPECT_EQ(screen->lineTexts[1]->text, "[ ] Into the Fray - locked");
  // The first screen is closed and a frame is run before the next one opens, so the search by type
  // below cannot return the old screen.
  screen->Close();
  step();

  services->ShowLeaderBoardUI();
  step();
  screen = world->findObjectOfType<ServicesScreen>();
  ASSERT_NE(screen, nullptr);
  EXPECT_EQ(screen->lineTexts[0]->text, "1.  40");
  EXPECT_EQ(screen->lineTexts[1]->text, "2.  5");
  // With two scores the third row must be blank, not a leftover or a numbered empty place.
  EXPECT_EQ(screen->lineTexts[2]->text, "");
}

TEST_F(PlayServicesTest, AnUnreadableServicesFileStartsEmptyAndIsKept) {
  std::filesystem::create_directories(saveDir());
  // The stream is a temporary, closed at the end of this statement, so the text is on disk before
  // the services read it. The folder has to exist first, since opening a stream does not create
  // one.
  std::ofstream(saveDir() / "services.json") << "{ not json";
  LocalGameServices services(saveDir());
  EXPECT_NE(services.problem().find("services.json"), std::string::npos);
  EXPECT_TRUE(services.achievements().empty());
  // The first report after the failed read writes a new file. By then the unreadable one must be
  // kept under the .bad name, or its contents would be lost. The second object then reads the new
  // file without a problem.
  services.ReportScore("leaderboard_souls", 5);
  EXPECT_TRUE(std::filesystem::exists(saveDir() / "services.json.bad"));
  LocalGameServices reread(saveDir());
  EXPECT_EQ(reread.problem(), "");
  EXPECT_EQ(reread.scores("leaderboard_souls"), std::vector<long long>{5});
}

}  // namespace
