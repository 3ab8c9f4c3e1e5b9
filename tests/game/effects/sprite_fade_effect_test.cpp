// SpriteFadeEffect: fades a sprite's transparency in and out at fadeSpeed per second.

#include <gtest/gtest.h>

#include "engine/core/world.h"
#include "engine/render/sprite_renderer.h"
#include "game/effects/sprite_fade_effect.h"
#include "support/world_fixture.h"

namespace {

// The fader and its sprite are on different objects: fades change the child's colour, while
// switching off applies to the actor. At fadeSpeed 2 a full fade takes 0.5 s.
class SpriteFadeEffectTest : public ektest::WorldFixture {
 protected:
  SpriteFadeEffectTest() {
    // The fader sits on the hero-like root, the sprite on a child that starts switched off.
    loadScene("Fade", {{"objects",
                        {{{"name", "Actor"},
                          {"components", {{{"type", "SpriteFadeEffect"}, {"fadeSpeed", 2}, {"initialColor", {1, 0.5, 0.5, 1}}}}},
                          {"children",
                           {{{"name", "Sprite"}, {"active", false}, {"components", {{{"type", "SpriteRenderer"}}}}}}}}}}});
    actor = world->find("Actor");
    fade = actor->getComponent<SpriteFadeEffect>();
    // Looked up through the actor's transform, which also finds the child while it is switched
    // off.
    sprite = actor->transform().find("Sprite")->gameObject().getComponent<ek::SpriteRenderer>();
  }
  ek::GameObject* actor;
  SpriteFadeEffect* fade;
  ek::SpriteRenderer* sprite;
};

TEST_F(SpriteFadeEffectTest, FadeInSwitchesTheSpriteOnAndEndsExactlyOpaqueAfterAboutHalfASecond) {
  ASSERT_NE(sprite, nullptr) << "found below the fader though switched off";
  // The checks that follow run without a step between, so startRoutine must already have run the
  // routine's opening part: sprite on, initial colour set, alpha 0.
  ek::RoutineRef in = fade->startRoutine(fade->_FadeIn());
  EXPECT_TRUE(sprite->gameObject().activeSelf());
  EXPECT_EQ(sprite->color.a, 0.0f);
  EXPECT_EQ(sprite->color.g, 0.5f) << "takes the initial colour";
  // 0.25 s x 2 per second gives 0.5. The tolerance of 0.05 allows for 0.025 s of frame rounding.
  stepSeconds(0.25);
  EXPECT_NEAR(sprite->color.a, 0.5f, 0.05f);
  EXPECT_FALSE(fade->ScreenIsShowing());
  stepSeconds(0.3);
  EXPECT_FALSE(in.running());
  EXPECT_EQ(sprite->color.a, 1.0f);
  EXPECT_TRUE(fade->ScreenIsShowing());
}

TEST_F(SpriteFadeEffectTest, FadeOutAndDisableEndsTransparentWithItsObjectOff) {
  fade->FadeOutAndDisable();
  // The fade out sets full alpha at once, before any frame has run.
  EXPECT_EQ(sprite->color.a, 1.0f);
  stepSeconds(0.25);
  EXPECT_NEAR(sprite->color.a, 0.5f, 0.05f);
  EXPECT_TRUE(actor->activeSelf());
  stepSeconds(0.35);
  EXPECT_EQ(sprite->color.a, 0.0f);
  EXPECT_FALSE(actor->activeSelf());
}

TEST_F(SpriteFadeEffectTest, DataFlagsStartAFadeOnceAndAZeroSpeedFadesAtOnce) {
  // The flag is a one-time request: the next frame clears it and starts the fade.
  fade->fadeIn = true;
  step();
  EXPECT_FALSE(fade->fadeIn);
  stepSeconds(0.6);
  EXPECT_EQ(sprite->color.a, 1.0f);

  fade->fadeSpeed = 0;
  ek::RoutineRef out = fade->startRoutine(fade->_FadeOut());
  // With speed 0 the routine finishes inside startRoutine, so zero means an immediate change and
  // not a fade that never moves.
  EXPECT_FALSE(out.running());
  EXPECT_EQ(sprite->color.a, 0.0f);
}

}  // namespace
