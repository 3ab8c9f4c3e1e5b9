// AutoDestroy and AutoDesactivate: objects that remove or switch themselves off on a timer.

#include <gtest/gtest.h>

#include "engine/core/world.h"
#include "support/world_fixture.h"

namespace {

class TimersTest : public ektest::WorldFixture {};

TEST_F(TimersTest, AutoDestroyRemovesTheObjectAfterItsDelay) {
  loadScene("Timers", {{"objects",
                        {{{"name", "Spark"}, {"components", {{{"type", "AutoDestroy"}, {"destructionDelay", 0.5}}}}},
                         {{"name", "Dust"}, {"components", {{{"type", "AutoDestroy"}}}}}}}});
  ek::Handle<ek::GameObject> spark = world->find("Spark");
  ek::Handle<ek::GameObject> dust = world->find("Dust");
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
                          {"components", {{{"type", "AutoDesactivate"}, {"activeDuration", 0.3}}}}}}}});
  ek::GameObject* flash = world->find("Flash");
  ASSERT_NE(flash, nullptr);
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
}

TEST_F(TimersTest, AutoDesactivateSwitchedOffEarlyDoesNotCutTheNextActivationShort) {
  loadScene("Timers", {{"objects",
                        {{{"name", "Flash"},
                          {"components", {{{"type", "AutoDesactivate"}, {"activeDuration", 0.3}}}}}}}});
  ek::GameObject* flash = world->find("Flash");
  stepSeconds(0.2);
  flash->setActive(false);  // the first timer dies with the deactivation
  flash->setActive(true);
  stepSeconds(0.2);
  EXPECT_TRUE(flash->activeSelf());
  stepSeconds(0.15);
  EXPECT_FALSE(flash->activeSelf());
}

}  // namespace
