// An animator with a look: states without frames take the look's clip of their name, given
// frames stay, the sprite gets the look's size at the display's pixels per unit, and a look
// that cannot be read is reported and leaves the placeholder.

#include <gtest/gtest.h>

#include "engine/animation/animator.h"
#include "engine/core/game_object.h"
#include "engine/render/sprite_renderer.h"
#include "support/world_fixture.h"

namespace {

class AnimatorLookTest : public ektest::WorldFixture {
 protected:
  ek::GameObject* torch(const std::string& look) {
    nlohmann::json states = nlohmann::json::array({{{"name", "Idle"}, {"frameRate", 8}},
                                                   {{"name", "Given"}, {"frames", {"mine.png"}}},
                                                   {{"name", "NotInTheLook"}}});
    loadScene("Look", {{"objects",
                        {{{"name", "Torch"},
                          {"components",
                           {{{"type", "SpriteRenderer"}},
                            {{"type", "Animator"}, {"look", look}, {"states", states}}}}}}}});
    return world->find("Torch");
  }
};

TEST_F(AnimatorLookTest, StatesTakeTheLooksClipsAndTheSpriteItsSize) {
  ek::GameObject* o = torch("art/props/Torch.look");
  ASSERT_NE(o, nullptr);
  auto* animator = o->getComponent<ek::Animator>();
  const std::string look = "art/props/Torch.look#";
  EXPECT_EQ(animator->states[0].frames,
            (std::vector<std::string>{look + "0", look + "1", look + "0", look + "2", look + "1"}));
  EXPECT_EQ(animator->states[1].frames, std::vector<std::string>{"mine.png"});
  EXPECT_TRUE(animator->states[2].frames.empty());
  auto* sprite = o->getComponent<ek::SpriteRenderer>();
  EXPECT_FLOAT_EQ(sprite->size.x, 1.0f);  // 10 x 20 pixels at 10 pixels per unit
  EXPECT_FLOAT_EQ(sprite->size.y, 2.0f);
  step(3);  // 8 frames a second: the second frame shows after 1/8 s
  EXPECT_EQ(sprite->sprite, look + "0");
  stepSeconds(0.13);
  EXPECT_EQ(sprite->sprite, look + "1");
}

TEST_F(AnimatorLookTest, AMissingLookIsReportedAndDrawsThePlaceholder) {
  ek::GameObject* o = torch("art/props/Nothing.look");
  ASSERT_NE(o, nullptr);
  EXPECT_TRUE(ek::Log::global().contains("art/props/Nothing.look", ek::LogLevel::Error));
  EXPECT_TRUE(o->getComponent<ek::Animator>()->states[0].frames.empty());
  EXPECT_TRUE(o->getComponent<ek::SpriteRenderer>()->sprite.empty());
}

}  // namespace
