// AutoDestroy and AutoDesactivate: objects that remove or switch themselves off on a timer.

#include <gtest/gtest.h>

#include "engine/core/world.h"
#include "game/audio/audio_manager.h"
#include "support/world_fixture.h"

namespace {

class TimersTest : public ektest::WorldFixture {};

TEST_F(TimersTest, AutoDestroyRemovesTheObjectAfterItsDelay) {
  loadScene("Timers", {{"objects",
                        {{{"name", "Spark"},
                          {"components", {{{"type", "AutoDestroy"}, {"destructionDelay", 0.5}, {"audioSfx", "Sounds/Spark.wav"}}}}},
                         {{"name", "Dust"}, {"components", {{{"type", "AutoDestroy"}}}}}}}});
  // Handles are kept instead of raw pointers because both objects are destroyed during the test. A
  // handle turns false once its object is gone, whereas a raw pointer would dangle.
  ek::Handle<ek::GameObject> spark = world->find("Spark");
  ek::Handle<ek::GameObject> dust = world->find("Dust");
  EXPECT_EQ(AudioManager::instance()->effectsPlayed(), std::vector<std::string>{"Sounds/Spark.wav"})
      << "the spark's sound, once; the dust has none";
  // The three waits add up to 0.35, 0.45 and 0.55 s. They fall before both delays, between the
  // default 0.4 s and the spark's 0.5 s, and after both.
  stepSeconds(0.35);
  EXPECT_TRUE(spark && dust);
  stepSeconds(0.1);  // past the default 0.4 s
  EXPECT_TRUE(spark);
  EXPECT_FALSE(dust);
  stepSeconds(0.1);
  EXPECT_FALSE(spark);
}

TEST_F(TimersTest, AutoDesactivateSwitchesOffAfterEachActivation) {
  loadScene("Timers", {{"objects",
                        {{{"name", "Flash"},
                          {"components", {{{"type", "AutoDesactivate"}, {"activeDuration", 0.3}, {"initialSfx", "Sounds/Flash.wav"}}}}}}}});
  ek::GameObject* flash = world->find("Flash");
  ASSERT_NE(flash, nullptr);
  // The checks at 0.25 s and 0.35 s lie on either side of the 0.3 s duration, far enough from it
  // that a step of rounding does not matter.
  stepSeconds(0.25);
  EXPECT_TRUE(flash->activeSelf());
  stepSeconds(0.1);
  EXPECT_FALSE(flash->activeSelf());

  // Switched on again, it counts its duration from the new activation.
  stepSeconds(1.0);
  flash->setActive(true);
  stepSeconds(0.25);
  EXPECT_TRUE(flash->activeSelf());
  stepSeconds(0.1);
  EXPECT_FALSE(flash->activeSelf());
  EXPECT_EQ(AudioManager::instance()->effectsPlayed().size(), 2u) << "its sound on each activation";
}

TEST_F(TimersTest, AutoDesactivateSwitchedOffEarlyDoesNotCutTheNextActivationShort) {
  loadScene("Timers", {{"objects",
                        {{{"name", "Flash"},
                          {"components", {{{"type", "AutoDesactivate"}, {"activeDuration", 0.3}}}}}}}});
  ek::GameObject* flash = world->find("Flash");
  stepSeconds(0.2);
  // Both switches happen without a step between them. At the next check 0.4 s have passed since
  // the first activation but 0.2 s since the second. A surviving first timer would have switched
  // the object off 0.1 s after its return.
  flash->setActive(false);  // the first timer dies with the deactivation
  flash->setActive(true);
  stepSeconds(0.2);
  EXPECT_TRUE(flash->activeSelf());
  // Now 0.35 s into the second activation, so its own timer has run out.
  stepSeconds(0.15);
  EXPECT_FALSE(flash->activeSelf());
}

}  // namespace
