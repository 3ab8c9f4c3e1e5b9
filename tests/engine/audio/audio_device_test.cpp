// Opening the sound device on a machine that may have none: whatever the sound libraries
// complain about goes to the log at the lowest level, never to the player's terminal.

#include <gtest/gtest.h>

#include <cstdlib>

#include "engine/audio/audio_system.h"
#include "support/world_fixture.h"

namespace {

class AudioDeviceTest : public ektest::WorldFixture {};

TEST_F(AudioDeviceTest, TheSoundBackEndsComplaintsStayOutOfTheTerminal) {
  // The real back ends, not the silent one the test run selects; SDL falls back through them.
  for (const char* driver : {"alsa", "pulseaudio", "no-such-driver"}) {
    SCOPED_TRACE(driver);
    ::setenv("SDL_AUDIODRIVER", driver, 1);
    ek::Log::global().clear();
    ::testing::internal::CaptureStderr();
    {
      ek::AudioSystem audio(*world, false);
    }
    std::string terminal = ::testing::internal::GetCapturedStderr();
    EXPECT_EQ(terminal, "");
    EXPECT_FALSE(ek::Log::global().contains("", ek::LogLevel::Warning)) << "no warning for a machine without sound";
  }
  ::setenv("SDL_AUDIODRIVER", "dummy", 1);
}

}  // namespace
