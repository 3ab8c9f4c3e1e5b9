// The advertising layer records every call and answers a rewarded video after it "played".

#include <gtest/gtest.h>

#include "game/flow/runtime_platform.h"
#include "game/services/advertising.h"
#include "support/world_fixture.h"

namespace {

class AdvertisingTest : public ektest::WorldFixture {
 protected:
  // The scene lists no objects, yet the tests expect an Advertising instance once it is loaded.
  // The pointer is therefore fetched after loadScene and not before.
  AdvertisingTest() {
    loadScene("Floor1", {{"objects", nlohmann::json::array()}});
    ads = Advertising::instance();
  }
  Advertising* ads = nullptr;
};

TEST_F(AdvertisingTest, RecordsCallsInOrder) {
  ASSERT_NE(ads, nullptr);
  ads->Initialize();
  ads->ShowSmartBanner(Advertising::BannerPosition::Top);
  ads->ShowInterstitial();
  EXPECT_TRUE(ads->initialized());
  EXPECT_TRUE(ads->bannerShown());
  EXPECT_TRUE(ads->fullScreenShowing());
  // The banner's position is part of the recorded text, so a call with another position would fail
  // the comparison.
  EXPECT_EQ(ads->calls(), (std::vector<std::string>{"Initialize", "ShowSmartBanner Top", "ShowInterstitial"}));
  // The small extra time carries the clock past the end of the advertisement instead of landing on
  // the frame where it ends.
  stepSeconds(ads->videoSeconds + 0.05);
  EXPECT_FALSE(ads->fullScreenShowing());
}

TEST_F(AdvertisingTest, RewardedVideoCallsBackOnceWithItsOutcome) {
  struct Case {
    bool available, completes;
    double callbackAfter;  // seconds; 0 = at once
    bool reported;
  };
  // The last case has no video available: the answer comes at once and is false, even though
  // completes is true.
  for (Case c : {Case{true, true, 1.5, true}, Case{true, false, 1.5, false}, Case{false, true, 0, false}}) {
    ads->rewardedVideoAvailable = c.available;
    ads->rewardedVideoCompletes = c.completes;
    // The callback holds a reference to this vector, so each case must wait out its answer before
    // the vector goes out of scope.
    std::vector<bool> answers;
    ads->ShowRewardedVideo([&answers](bool completed) { answers.push_back(completed); });
    if (c.callbackAfter > 0) {
      EXPECT_TRUE(answers.empty());
      // For a callback due at 1.5 s this stops at 1.4 s, with no answer yet. The next wait reaches
      // 1.55 s, when exactly one is expected.
      stepSeconds(c.callbackAfter - 0.1);
      EXPECT_TRUE(answers.empty());
      stepSeconds(0.15);
    }
    ASSERT_EQ(answers.size(), 1u);
    EXPECT_EQ(answers[0], c.reported);
    // A second answer would arrive during this extra wait and raise the count above one.
    stepSeconds(2);
    EXPECT_EQ(answers.size(), 1u);
  }
}

// This test does without the fixture because every case needs a world with its own options. The
// platform decides the outcome: the phone build shows placeholders even when headless, and a
// desktop build does not even with a window.
TEST(AdvertisingPlaceholderTest, PlaceholdersStandInForAdvertisementsOnThePhoneBuildOnly) {
  struct Case {
    const char* name;
    bool headless;
    RuntimePlatform platform;
    bool shown;
  } cases[] = {{"desktop window", false, RuntimePlatform::Linux, false},
               {"desktop headless", true, RuntimePlatform::Windows, false},
               {"phone build headless", true, RuntimePlatform::Android, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ek::WorldOptions options;
    options.dataDir = ektest::sourceDir() / "data";
    options.headless = c.headless;
    ek::World world(options);
    registerGameComponents(world.registry());
    // The platform override is added before the scene is loaded, so it is already in place when
    // the scene's objects start.
    world.addSystem(std::make_unique<RuntimePlatformOverride>(c.platform));
    world.data().addScene("Floor1", {{"objects", nlohmann::json::array()}});
    world.loadSceneNow("Floor1");
    Advertising* ads = Advertising::instance();
    ASSERT_TRUE(ads->bannerPlaceholder);
    ASSERT_TRUE(ads->fullScreenPlaceholder);
    EXPECT_FALSE(ads->bannerPlaceholder->activeSelf());
    ads->ShowSmartBanner(Advertising::BannerPosition::Top);
    ads->ShowInterstitial();
    EXPECT_EQ(ads->bannerPlaceholder->activeSelf(), c.shown);
    EXPECT_EQ(ads->fullScreenPlaceholder->activeSelf(), c.shown);
    EXPECT_EQ(ads->calls(), (std::vector<std::string>{"ShowSmartBanner Top", "ShowInterstitial"})) << "the calls are made all the same";
    // 120 frames of 1/60 s make 2 seconds, long enough for the full screen advertisement to end by
    // itself. The banner has no such end and goes only through HideBanner.
    for (int i = 0; i < 120; ++i) world.runFrame(1.0f / 60);
    EXPECT_FALSE(ads->fullScreenPlaceholder->activeSelf()) << "gone when the advertisement ends";
    ads->HideBanner();
    EXPECT_FALSE(ads->bannerPlaceholder->activeSelf());
  }
}

}  // namespace
