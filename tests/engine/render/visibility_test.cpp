// Visibility against the main camera, computed every frame in headless runs: an object that
// walks out of view and back gets exactly one call each way.

#include <gtest/gtest.h>

#include "engine/core/game_object.h"
#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"
#include "support/world_fixture.h"

namespace {

class ViewWalker : public ek::Component {
  EK_COMPONENT(ViewWalker)
 public:
  float speed = 0;
  int becameVisible = 0, becameInvisible = 0;
  void declareFields(ek::Fields& f) override { f("speed", speed); }
  void update() override { transform().translate({speed * world().clock().deltaTime(), 0}); }
  void onBecameVisible() override { ++becameVisible; }
  void onBecameInvisible() override { ++becameInvisible; }
};

class VisibilityTest : public ektest::WorldFixture {
 protected:
  VisibilityTest() {
    world->registry().add<ViewWalker>();
    // The view is 10 units high and 16/9 of that wide: x in [-8.9, 8.9].
    loadScene("View", {{"objects",
                        {{{"name", "Camera"}, {"tag", "MainCamera"}, {"components", {{{"type", "Camera"}, {"orthographicSize", 5}}}}},
                         {{"name", "Walker"},
                          {"components", {{{"type", "SpriteRenderer"}}, {{"type", "ViewWalker"}, {"speed", 10}}}}}}}});
    walker = world->find("Walker")->getComponent<ViewWalker>();
  }
  ViewWalker* walker = nullptr;
};

TEST_F(VisibilityTest, WalkingOutAndBackGivesOneCallEachWay) {
  step();
  EXPECT_EQ(walker->becameVisible, 1) << "seen on the first frame";
  stepSeconds(2);  // to x = 20: well past the right edge
  EXPECT_GT(walker->transform().position().x, 10);
  EXPECT_EQ(walker->becameInvisible, 1);
  EXPECT_FALSE(walker->gameObject().getComponent<ek::SpriteRenderer>()->isVisible());

  walker->speed = -10;
  stepSeconds(2);  // back to x = 0
  EXPECT_EQ(walker->becameVisible, 2);
  EXPECT_EQ(walker->becameInvisible, 1);
}

TEST_F(VisibilityTest, TheEdgeCountsByBoundsNotByPosition) {
  walker->speed = 0;
  // Centre 0.4 units outside the view, but half a unit of sprite reaches into it.
  walker->transform().setPosition({5.0f * 16 / 9 + 0.4f, 0});
  step();
  EXPECT_EQ(walker->becameVisible, 1);
  walker->transform().setPosition({5.0f * 16 / 9 + 0.6f, 0});
  step();
  EXPECT_EQ(walker->becameInvisible, 1);
}

TEST_F(VisibilityTest, DisablingTheRendererHidesItAndEnablingShowsIt) {
  walker->speed = 0;
  step();
  auto* sprite = walker->gameObject().getComponent<ek::SpriteRenderer>();
  sprite->setEnabled(false);
  step();
  EXPECT_EQ(walker->becameInvisible, 1);
  sprite->setEnabled(true);
  step();
  EXPECT_EQ(walker->becameVisible, 2);
}

TEST_F(VisibilityTest, WithoutACameraNothingIsVisible) {
  walker->speed = 0;
  world->destroy(world->find("Camera"));
  step(3);
  EXPECT_EQ(walker->becameVisible, 0);
  EXPECT_EQ(ek::Camera::main(), nullptr);
}

TEST_F(VisibilityTest, MainCameraPrefersTheTaggedOne) {
  ek::GameObject* other = world->createObject("Other");
  other->addComponent<ek::Camera>();
  step();
  EXPECT_EQ(ek::Camera::main(), world->find("Camera")->getComponent<ek::Camera>());
  world->find("Camera")->tag = "Untagged";
  EXPECT_EQ(ek::Camera::main(), world->find("Camera")->getComponent<ek::Camera>()) << "first in engine order";
  world->find("Camera")->setActive(false);
  EXPECT_EQ(ek::Camera::main(), other->getComponent<ek::Camera>());
}

}  // namespace
