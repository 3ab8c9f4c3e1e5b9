// The backgrounds in the running game: as the hero walks along a floor, every parallax layer of
// the floor's theme moves by its factor times the hero's walk, so on screen the far layers drift
// back slowly and the near ones faster, while the floor itself passes at the camera's pace. Two
// screenshots, one at each end of the walk, show the background changed under an unchanged HUD.
// Behind it all, thin clouds hung under the camera drift across the sky while the view stands.

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>

#include "engine/core/world.h"
#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/image.h"
#include "game/camera/camera_controller.h"
#include "game/camera/parallax_controller.h"
#include "game/camera/texture_offset.h"
#include "game/player/player_controller.h"
#include "game/ui/hud.h"
#include "support/game_run.h"
#include "support/picture.h"

namespace {

using ektest::Picture;

struct LayerAt {
  float factor;
  float x;
};

/// The x of every active parallax layer, by the layer's object name.
std::map<std::string, LayerAt> layers(ek::World& world) {
  std::map<std::string, LayerAt> out;
  for (ParallaxController* layer : world.findObjectsOfType<ParallaxController>())
    out[layer->gameObject().name] = {layer->factor_x * layer->speedCoefficient, layer->transform().position().x};
  return out;
}

int differingPixels(const Picture& a, const Picture& b, int x, int y, int w, int h) {
  int n = 0;
  for (int j = y; j < y + h; ++j)
    for (int i = x; i < x + w; ++i) n += a.at(i, j) == b.at(i, j) ? 0 : 1;
  return n;
}

class ParallaxRunTest : public ::testing::TestWithParam<const char*> {};

TEST_P(ParallaxRunTest, FarLayersDriftSlowerThanNearOnesAsTheHeroWalks) {
  ektest::GameRun run;
  run.start(GetParam());
  run.frames(1);
  PlayerController* walker = PlayerController::instance();
  walker->godMode = true;  // the walk is about the view, not the enemies
  // From the middle of the floor's first part, where the camera is free to follow.
  walker->UpdatePosition(10, walker->transform().position().y);
  run.seconds(1.5);
  ek::Transform& hero = PlayerController::instance()->transform();
  ek::Transform& camera = CameraController::instance()->transform();
  std::string name = GetParam();

  Picture before(run.screenshot("parallax-" + name + "-start"));
  float heroFrom = hero.position().x, cameraFrom = camera.position().x;
  std::map<std::string, LayerAt> from = layers(*run.world);
  ASSERT_GE(from.size(), 3u) << "three layers of the floor's theme";

  run.axis("Horizontal", 1);
  run.seconds(1.5);
  run.axis("Horizontal", 0);
  run.seconds(1.5);
  Picture after(run.screenshot("parallax-" + name + "-walked"));
  float walked = hero.position().x - heroFrom, panned = camera.position().x - cameraFrom;
  ASSERT_GT(walked, 4) << "the hero walked on";
  ASSERT_GT(panned, 4) << "the camera followed";

  float lastShift = 0;  // on screen, the layer's movement against the camera's, far to near
  std::map<std::string, LayerAt> to = layers(*run.world);
  std::vector<std::pair<float, float>> byFactor;  // (factor, on-screen shift)
  for (const auto& [layer, at] : from) {
    float moved = to.at(layer).x - at.x;
    EXPECT_NEAR(moved, at.factor * walked, 1e-3) << layer;
    byFactor.push_back({at.factor, moved - panned});
  }
  std::sort(byFactor.begin(), byFactor.end(), [](auto a, auto b) { return a.first > b.first; });
  for (auto [factor, shift] : byFactor) {
    EXPECT_LT(shift, lastShift) << "factor " << factor << ": nearer layers pass faster";
    EXPECT_GT(shift, -panned) << "factor " << factor << ": slower than the floor itself";
    lastShift = shift;
  }

  ASSERT_TRUE(before.ok() && after.ok());
  // Between the HUD and the floor's ground, the picture moved; the HUD's corner did not.
  EXPECT_GT(differingPixels(before, after, 0, 70, before.width(), 180), before.width() * 180 / 4);
  for (StatusBarUI* bar : {HUD::existing()->healthBar.get(), HUD::existing()->spBar.get()}) {
    ek::ScreenRect r = bar->barImage->getComponent<ek::Image>()->screenRect();
    EXPECT_EQ(differingPixels(before, after, int(r.x) + 1, int(r.y) + 1, int(r.w) - 2, int(r.h) - 2), 0)
        << "the HUD's bars stay put";
  }
}

INSTANTIATE_TEST_SUITE_P(Floors, ParallaxRunTest, ::testing::Values("Floor1", "Floor130"),
                         [](const auto& info) { return std::string(info.param); });

TEST(CloudsRunTest, TheCloudsHangUnderTheCameraAndDriftAcrossTheSkyWhileTheViewStands) {
  ektest::GameRun run;
  run.start("Floor6");
  run.seconds(3);  // the clouds hang under the camera after 1 s; the camera settles
  auto* clouds = run.world->findObjectOfType<TextureOffset>();
  ASSERT_NE(clouds, nullptr);
  ek::Transform* holder = clouds->transform().parent();
  ASSERT_TRUE(holder && holder->parent());
  EXPECT_EQ(&holder->parent()->gameObject(), &ek::Camera::main()->gameObject()) << "under the main camera";

  auto* sprite = clouds->gameObject().getComponent<ek::SpriteRenderer>();
  ek::Vec2 camera = ek::Camera::main()->transform().position().xy();
  float offset = sprite->textureOffset.x;
  Picture before(run.screenshot("clouds-Floor6-early"));
  run.seconds(10);
  Picture after(run.screenshot("clouds-Floor6-later"));
  ASSERT_EQ(ek::Camera::main()->transform().position().xy(), camera) << "the view stood still";
  EXPECT_NEAR(sprite->textureOffset.x - offset, 10 * clouds->scrollSpeed, 1e-3);
  ASSERT_TRUE(before.ok() && after.ok());
  EXPECT_GT(differingPixels(before, after, 0, 0, before.width(), 120), 200) << "the clouds moved in the sky";
}

}  // namespace
