// Sounds fired by the hero's animation clips on Floor1: running gives alternating
// footsteps, standing still gives none, and a landing gives its thud.

#include <gtest/gtest.h>

#include <algorithm>

#include "engine/audio/audio_system.h"
#include "support/world_fixture.h"

namespace {

class AnimationSfxTest : public ektest::WorldFixture {
 protected:
  int count(const std::string& clip) const {
    const auto& played = ek::AudioSystem::current()->played();
    return static_cast<int>(std::count_if(played.begin(), played.end(), [&](const ek::PlayedSound& s) { return s.clip == clip; }));
  }
};

TEST_F(AnimationSfxTest, RunningStepsAndLandingThud) {
  world->loadSceneNow("Floor1");
  step(60);  // the hero arrives and settles
  EXPECT_EQ(count("sounds/hero/step1.wav") + count("sounds/hero/step2.wav"), 0);

  std::uint64_t now = world->clock().frameCount();
  script->setAxis(now + 1, "Horizontal", 1);
  script->setAxis(now + 61, "Horizontal", 0);
  step(60);
  // A second of running at ten frames a second is two and a half passes of the clip.
  EXPECT_GE(count("sounds/hero/step1.wav"), 2);
  EXPECT_GE(count("sounds/hero/step2.wav"), 2);

  now = world->clock().frameCount();
  script->press(now + 5, "Jump");
  script->release(now + 20, "Jump");
  step(120);
  EXPECT_GE(count("sounds/hero/land.wav"), 1);
}

}  // namespace
