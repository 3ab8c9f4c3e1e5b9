// The game-over screen: the death count, the advertisement draw, and the restart.

#include <gtest/gtest.h>

#include <algorithm>

#include "../flow/flow_fixture.h"
#include "game/audio/audio_manager.h"
#include "game/camera/camera_controller.h"
#include "game/persistence/save_system.h"
#include "game/player/player_controller.h"
#include "game/services/advertising.h"
#include "game/ui/game_over_screen.h"

namespace {

using ektest::FlowFixture;

// Takes a game to its game-over screen and follows it through the death count, the advertisement
// and the restart. Tests start from the title and load Floor2 through the scene loader, then
// trigger the game over through GameManager or call the screen directly. The screen's active flag
// ties the steps together: it turns true when the fade is done, and a restart is accepted only
// from then on. Advertising records its calls by name, so tests compare counts in that list and
// measure the delay on the world's clock.
class GameOverScreenTest : public FlowFixture {
 protected:
  /// Plays from the title into Floor2, as a continued game does.
  void playOnFloor2(bool noShowAds) {
    addFloor("Floor2", {-3, 1});
    loadScene("MainScreen", {{"objects",
                              {{{"template", "Game/GameManager"}, {"fields", {{"GameManager", {{"noShowAds", noShowAds}}}}}},
}}});
    SceneHelper* loader = SceneHelper::instance();
    // The load runs as a routine on the loader, so the world has to be stepped until it ends; only
    // then can the in-game state be checked.
    ek::RoutineRef run = loader->startRoutine(loader->_LoadScene(SceneId::Floor2));
    ASSERT_TRUE(stepUntil([&] { return !run.running(); }));
    ASSERT_TRUE(inGame());
  }
  int count(const std::string& call) {
    const auto& calls = Advertising::instance()->calls();
    return static_cast<int>(std::count(calls.begin(), calls.end(), call));
  }
  /// Steps until the screen accepts its restart button; the seconds it took.
  double untilActive(GameOverScreen* screen) {
    double from = world->clock().time();
    // EXPECT, because gtest's ASSERT macros cannot be used in a function that returns a value. On
    // a timeout the caller still gets the elapsed seconds.
    EXPECT_TRUE(stepUntil([&] { return screen->active; }, 10)) << "the screen never came up";
    return world->clock().time() - from;
  }
};

TEST_F(GameOverScreenTest, WithoutAdsTheScreenComesUpAtOnceWithFlashAndJingle) {
  playOnFloor2(/*noShowAds=*/true);
  AudioManager* audio = AudioManager::instance();
  audio->PlayMusic("sounds/hero/jump1.wav");  // any track stands for the level's music
  GameManager::instance()->GameOver();
  GameOverScreen* screen = GameOverScreen::instance();
  ASSERT_NE(screen, nullptr);
  // Read before any step, so this catches a screen that would flash up opaque for one frame.
  EXPECT_EQ(screen->canvasFadeEffect->alpha(), 0.0f) << "transparent at once";
  EXPECT_FALSE(screen->active);

  double seconds = untilActive(screen);
  EXPECT_NEAR(seconds, 0.3 + 1.0, 0.05) << "jingle lead, then a one-second fade";
  EXPECT_EQ(screen->canvasFadeEffect->alpha(), 1.0f);
  EXPECT_EQ(count("ShowRewardedVideo") + count("ShowInterstitial"), 0);
  EXPECT_EQ(audio->effectsPlayed(), std::vector<std::string>{"sounds/ui/game_over.wav"});
  stepSeconds(2);
  EXPECT_TRUE(audio->audioSourceMusic->clip.empty()) << "the music faded out and stopped";
  EXPECT_FALSE(audio->audioSourceMusic->isPlaying());
  EXPECT_EQ(SaveSystem::instance()->LoadDeathsNumber(), 1);
}

TEST_F(GameOverScreenTest, EveryGameOverCountsOneDeathAndShowsTheScreenWhateverTheAdvertisement) {
  playOnFloor2(/*noShowAds=*/false);
  Advertising* ads = Advertising::instance();
  ads->rewardedVideoCompletes = false;  // skipped videos still bring the screen up
  GameOverScreen* screen = GameOverScreen::instance();
  int videos = 0, interstitials = 0;
  for (int round = 1; round <= 12; ++round) {
    SCOPED_TRACE(testing::Message() << "game over " << round);
    // ShowScreen is called here without a restart in between, so the flag is still true from the
    // round before. Left that way, untilActive would return at once with 0 seconds.
    screen->active = false;
    // The call list grows through all the rounds, so this round's advertisement is found as a
    // difference from the counts before it.
    int videosBefore = count("ShowRewardedVideo"), interstitialsBefore = count("ShowInterstitial");
    screen->ShowScreen();
    EXPECT_EQ(SaveSystem::instance()->LoadDeathsNumber(), round);
    int newVideos = count("ShowRewardedVideo") - videosBefore;
    int newInterstitials = count("ShowInterstitial") - interstitialsBefore;
    EXPECT_EQ(newVideos + newInterstitials, 1) << "one advertisement per game over";
    videos += newVideos;
    interstitials += newInterstitials;
    double seconds = untilActive(screen);
    // Only a rewarded video holds the screen back until it ends; no delay is expected of an
    // interstitial.
    if (newVideos) {
      EXPECT_GT(seconds, ads->videoSeconds) << "after the video, through its callback";
    }
    stepSeconds(ads->videoSeconds);  // let an interstitial end
  }
  // The kind is drawn anew for each game over, and twelve rounds are there to let both kinds turn
  // up.
  EXPECT_GT(videos, 0);
  EXPECT_GT(interstitials, 0);
}

TEST_F(GameOverScreenTest, NoRewardedVideoToShowStillBringsTheScreenUp) {
  playOnFloor2(/*noShowAds=*/false);
  Advertising* ads = Advertising::instance();
  // Set before the first ShowScreen. Eight rounds then give the draw repeated chances to pick a
  // video that is not there.
  ads->rewardedVideoAvailable = false;
  GameOverScreen* screen = GameOverScreen::instance();
  for (int round = 0; round < 8; ++round) {
    screen->active = false;
    screen->ShowScreen();
    // The limit is the time without advertisements: 0.3 s of jingle lead and a 1 s fade, plus 0.05
    // s of tolerance.
    EXPECT_LT(untilActive(screen), 1.3 + 0.05) << "never waits for a callback that cannot come";
  }
  EXPECT_EQ(count("ShowRewardedVideo"), 0);
}

TEST_F(GameOverScreenTest, RestartPutsTheHeroBackAtItsCheckpointOnce) {
  playOnFloor2(/*noShowAds=*/true);
  SaveSystem* save = SaveSystem::instance();
  save->SaveCurrentScene(SceneId::Floor2);
  // The checkpoint at (4, 2) lies well away from the place of death at (12, 0), so the final
  // position shows which of the two the restart used.
  save->SavePlayerPosition(4, 2, 0);
  PlayerController::instance()->UpdatePosition(12, 0);  // where the hero died
  // Taken before the restart and read after it, so this counter has to outlive the scene change.
  // sceneCounter() is asked for afresh once the floor is loaded again.
  auto* everywhere = persistentCounter();

  GameManager::instance()->GameOver();
  GameOverScreen* screen = GameOverScreen::instance();
  ek::Handle<GameOverScreen> handle = screen;
  screen->RestartGame();  // not up yet: ignored
  untilActive(screen);
  screen->RestartGame();
  screen->RestartGame();  // a second press starts nothing
  // The flag drops with the accepted press, without waiting for a step, which is what shuts out
  // the second one.
  EXPECT_FALSE(screen->active);

  ASSERT_TRUE(stepUntil([&] { return inGame(); }));
  EXPECT_EQ(everywhere->loadStarts, 1) << "one restart";
  EXPECT_EQ(world->activeScene().name(), "Floor2");
  EXPECT_EQ(PlayerController::instance()->transform().position(), ek::Vec3(4, 2, 0));
  EXPECT_EQ(sceneCounter()->doorExits, 0) << "no door after a game over";
  EXPECT_GE(sceneCounter()->rebirths, 1);
  EXPECT_FALSE(handle) << "the screen is gone after the restart";
  EXPECT_FALSE(SceneHelper::instance()->putInFirePlace);
  // Leaves time for a second load started late to show up in the count.
  stepSeconds(5);
  EXPECT_EQ(everywhere->loadStarts, 1);
}

}  // namespace
