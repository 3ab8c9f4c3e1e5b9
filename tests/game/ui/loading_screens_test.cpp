// The two loading overlays: their fades, and the loading screen's end with each use.

#include <gtest/gtest.h>

#include "engine/core/world.h"
#include "game/ui/loading_screen.h"
#include "game/ui/loading_screen_controller.h"
#include "support/world_fixture.h"

namespace {

// Times the fades in game time. Each test loads a scene first, and runToEnd() then plays a fade
// routine on a helper component, since a routine needs a component to run on.
class LoadingScreensTest : public ektest::WorldFixture {
 protected:
  // Starts `routine` on a helper component and steps until it ends; returns the seconds.
  double runToEnd(ek::Routine routine) {
    ek::RoutineRef ref = driver()->startRoutine(std::move(routine));
    double from = world->clock().time();
    // The cap of 1000 frames turns a routine that never ends into a failed check below instead of
    // a hanging test.
    for (int i = 0; i < 1000 && ref.running(); ++i) step();
    EXPECT_FALSE(ref.running());
    return world->clock().time() - from;
  }
  ek::Component* driver() {
    // The helper is created on first use and then kept, so it belongs to the scene loaded by then.
    // A scene load between two runToEnd() calls could leave this pointer dangling.
    if (!driver_) driver_ = world->createObject("Driver")->addComponent<Driver>();
    return driver_;
  }

 private:
  class Driver : public ek::Component {
    EK_COMPONENT(Driver)
  };
  Driver* driver_ = nullptr;
};

TEST_F(LoadingScreensTest, LoadingScreenFadesInFullyAndIsDestroyedAfterFadingOut) {
  loadScene("Floor1", {{"objects", nlohmann::json::array()}});
  LoadingScreen* screen = LoadingScreen::instance();
  ASSERT_NE(screen, nullptr);
  ASSERT_NE(screen->canvasFadeEffect.get(), nullptr);
  // The handle turns false once its object is destroyed, which the raw pointer cannot show. After
  // the screen has gone, only the handle may be used.
  ek::Handle<LoadingScreen> handle = screen;

  // The template's fade speed is 2 per second: about half a second each way.
  double shown = runToEnd(screen->_ShowScreen());
  EXPECT_NEAR(shown, 0.5, 0.05);
  EXPECT_EQ(screen->canvasFadeEffect->alpha(), 1.0f);
  EXPECT_TRUE(screen->canvasFadeEffect->ScreenIsShowing());

  double hidden = runToEnd(screen->_HideScreen());
  EXPECT_NEAR(hidden, 0.5, 0.05);
  // One more frame lets the destruction requested at the end of the fade take effect before the
  // handle is tested.
  step();
  EXPECT_FALSE(handle) << "the overlay lives for one load only";
  LoadingScreen* next = LoadingScreen::instance();
  ASSERT_NE(next, nullptr);
  // Handles are compared rather than addresses, because a new screen could be allocated where the
  // old one was.
  EXPECT_NE(ek::Handle<LoadingScreen>(next), handle);
}

TEST_F(LoadingScreensTest, ControllerFadesItsContainerInAndOutAtItsOwnSpeed) {
  loadScene("Title", {{"objects", nlohmann::json::array()}});
  LoadingScreenController* controller = LoadingScreenController::instance();
  ASSERT_NE(controller, nullptr);
  ASSERT_TRUE(controller->container);
  EXPECT_FALSE(controller->container->activeSelf()) << "switched off when registered";

  // 0.7 per second: about 1.43 s to cover the screen.
  double shown = runToEnd(controller->ShowScreen());
  EXPECT_NEAR(shown, 1.0 / LoadingScreenController::kFadeSpeed, 0.05);
  EXPECT_EQ(controller->alpha(), 1.0f);
  EXPECT_TRUE(controller->container->activeSelf());

  controller->OnSceneLoaded();
  // OnSceneLoaded() starts the fade-out itself and gives no routine to wait for, so time is
  // stepped by hand. After 0.7 s at 0.7 per second alpha is about 0.51, and the further 0.8 s
  // passes the 1.43 s needed.
  stepSeconds(0.7);
  EXPECT_GT(controller->alpha(), 0.0f);
  EXPECT_LT(controller->alpha(), 1.0f);
  EXPECT_TRUE(controller->container->activeSelf());
  stepSeconds(0.8);
  EXPECT_EQ(controller->alpha(), 0.0f);
  EXPECT_FALSE(controller->container->activeSelf());
}

TEST_F(LoadingScreensTest, FadeWithoutSpeedCompletesAtOnceInsteadOfHanging) {
  loadScene("Floor1", {{"objects", nlohmann::json::array()}});
  auto* fade = world->createObject("Canvas")->addComponent<CanvasFadeEffect>();
  // At speed 0 a fade that adds speed × time would never move, so the routine has to jump to its
  // end value. runToEnd() would report it otherwise.
  fade->fadeSpeed = 0;
  runToEnd(fade->_FadeIn());
  EXPECT_EQ(fade->alpha(), 1.0f);
  runToEnd(fade->_FadeOut());
  EXPECT_EQ(fade->alpha(), 0.0f);
}

}  // namespace
