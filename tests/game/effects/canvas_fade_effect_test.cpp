// CanvasFadeEffect: a canvas group's alpha faded in and out, and a fade that ends with the
// canvas switched off.

#include <gtest/gtest.h>

#include "engine/core/world.h"
#include "engine/ui/canvas.h"
#include "game/effects/canvas_fade_effect.h"
#include "support/world_fixture.h"

namespace {

// Each test gets its own scene from the constructor, and the three pointers are borrowed from the
// world. With fadeSpeed 2 a whole fade lasts 1 / 2 = 0.5 s, so the tests check shortly before and
// after that time.
class CanvasFadeEffectTest : public ektest::WorldFixture {
 protected:
  CanvasFadeEffectTest() {
    loadScene("CanvasFade", {{"objects",
                              {{{"name", "Panel"},
                                {"components",
                                 {{{"type", "Canvas"}}, {{"type", "CanvasGroup"}}, {{"type", "CanvasFadeEffect"}, {"fadeSpeed", 2}}}}}}}});
    panel = world->find("Panel");
    fade = panel->getComponent<CanvasFadeEffect>();
    group = panel->getComponent<ek::CanvasGroup>();
  }
  ek::GameObject* panel;
  CanvasFadeEffect* fade;
  ek::CanvasGroup* group;
};

TEST_F(CanvasFadeEffectTest, FadeInReachesExactlyOneAfterAboutHalfASecond) {
  fade->FadeIn();
  EXPECT_EQ(group->alpha, 0.0f);
  // After 0.4 s alpha is near 0.8. By 0.55 s it would have passed 1, so the exact comparison below
  // also proves it is clamped.
  stepSeconds(0.4);
  EXPECT_FALSE(fade->ScreenIsShowing());
  stepSeconds(0.15);
  EXPECT_EQ(group->alpha, 1.0f);
  EXPECT_TRUE(fade->ScreenIsShowing());
}

TEST_F(CanvasFadeEffectTest, FadeOutAndDisableLeavesTheCanvasOffAndTransparent) {
  fade->FadeOutAndDisable();
  stepSeconds(0.25);
  EXPECT_NEAR(group->alpha, 0.5f, 0.05f);
  EXPECT_TRUE(panel->activeSelf());
  // 0.6 s in total: the panel goes off only once alpha has reached 0.
  stepSeconds(0.35);
  EXPECT_EQ(group->alpha, 0.0f);
  EXPECT_FALSE(panel->activeSelf());
}

}  // namespace
