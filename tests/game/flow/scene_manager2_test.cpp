// The alternative loader: a pause, the load, then its ISceneManager is told.

#include <gtest/gtest.h>

#include "flow_fixture.h"
#include "game/flow/scene_manager2.h"
#include "game/ui/loading_screen_controller.h"

namespace {

// The tests step the clock to just before and just after each expected moment of a load. A
// listener component notes the active scene whenever the loader calls it, and the fixture supplies
// an empty title scene and one floor to go to. InitializeComponent must hand the loader its
// listener before LoadScene, or the listener would miss the call.
class LoadListener : public ek::Component, public ISceneManager {
  EK_COMPONENT(LoadListener)

 public:
  std::vector<std::string> heardIn;  // the active scene at each call
  void OnSceneLoaded() override { heardIn.push_back(world().activeScene().name()); }
};

class SceneManager2Test : public ektest::FlowFixture {
 protected:
  SceneManager2Test() {
    world->registry().add<LoadListener>();
    addFloor("Floor1");
    loadScene("MainScreen", {{"objects", nlohmann::json::array()}});
  }
};

TEST_F(SceneManager2Test, LoadsAfterTwoSecondsAndTellsItsManagerThreeSecondsLater) {
  SceneManager2* loader = SceneManager2::instance();
  ASSERT_NE(loader, nullptr);
  EXPECT_EQ(loader->gameObject().name, "SceneManager");
  EXPECT_EQ(SceneManager2::instance(), loader) << "one loader";
  ek::GameObject* holder = world->createObject("Listener");
  // The load replaces the scene three seconds before the call, so an object that was not kept
  // would be gone by then.
  world->keepAcrossLoads(holder);
  auto* listener = holder->addComponent<LoadListener>();
  loader->InitializeComponent(listener);

  loader->LoadScene(SceneId::Floor1);
  stepSeconds(1.9);
  EXPECT_EQ(world->activeScene().name(), "MainScreen");
  stepSeconds(0.2);
  EXPECT_EQ(world->activeScene().name(), "Floor1");
  // The clock now stands at 1.9 + 0.2 + 2.8 = 4.9 seconds, just short of the call due at 2 + 3 =
  // 5. The next step takes it to 5.2.
  stepSeconds(2.8);
  EXPECT_TRUE(listener->heardIn.empty());
  stepSeconds(0.3);
  EXPECT_EQ(listener->heardIn, std::vector<std::string>{"Floor1"});
  EXPECT_EQ(SceneManager2::instance(), loader) << "kept across the load";
}

TEST_F(SceneManager2Test, TheLoadingOverlayFadesOutWhenTheLoadHasFinished) {
  LoadingScreenController* overlay = LoadingScreenController::instance();
  SceneManager2* loader = SceneManager2::instance();
  loader->InitializeComponent(overlay);
  overlay->startRoutine(overlay->ShowScreen());
  loader->LoadScene(SceneId::Floor1);
  // Just before the loader's call at 5 seconds, which starts the fade. The next step ends at 6.6,
  // leaving about 1.6 seconds for it.
  stepSeconds(4.9);
  EXPECT_EQ(overlay->alpha(), 1.0f) << "covers the load";
  stepSeconds(1.7);
  EXPECT_EQ(overlay->alpha(), 0.0f);
  EXPECT_FALSE(overlay->container->activeSelf());
}

}  // namespace
