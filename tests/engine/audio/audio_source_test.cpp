// AudioSource in a headless world: clips are timed in game time, looping ones until stopped,
// and every sound started is recorded.

#include <gtest/gtest.h>

#include <fstream>

#include "engine/audio/audio_source.h"
#include "engine/audio/audio_system.h"
#include "engine/core/game_object.h"
#include "support/world_fixture.h"

namespace {

/// Writes a silent mono 16-bit WAV of `seconds` at 8 kHz.
void writeWav(const std::filesystem::path& file, double seconds) {
  // An ofstream does not create missing folders.
  std::filesystem::create_directories(file.parent_path());
  // Two bytes a sample: 0.5 s gives 4000 samples and 8000 bytes.
  const std::uint32_t rate = 8000, samples = static_cast<std::uint32_t>(seconds * rate), bytes = samples * 2;
  std::ofstream out(file, std::ios::binary);
  // These write the bytes as they lie in memory, which matches the format on a little-endian
  // machine.
  auto u32 = [&](std::uint32_t v) { out.write(reinterpret_cast<const char*>(&v), 4); };
  auto u16 = [&](std::uint16_t v) { out.write(reinterpret_cast<const char*>(&v), 2); };
  // The comma operator runs left to right, so the fields land in file order. The first size leaves
  // out the 8 bytes before its own end: 44 bytes of header less 8, plus the data, 8036 for half a
  // second.
  out.write("RIFF", 4), u32(36 + bytes), out.write("WAVEfmt ", 8), u32(16), u16(1), u16(1), u32(rate), u32(rate * 2), u16(2),
      u16(16), out.write("data", 4), u32(bytes);
  std::string silence(bytes, '\0');
  out.write(silence.data(), static_cast<std::streamsize>(silence.size()));
}

class AudioSourceTest : public ektest::WorldFixture {
 protected:
  AudioSourceTest() {
    clip = (saveDir() / "sounds" / "half.wav").string();
    // Written before the scene loads, so the file is there whenever the source first reads it.
    writeWav(clip, 0.5);
    loadScene("Audio", {{"objects", {{{"name", "Speaker"}, {"components", {{{"type", "AudioSource"}, {"clip", clip}}}}}}}});
    source = world->find("Speaker")->getComponent<ek::AudioSource>();
    audio = world->system<ek::AudioSystem>();
  }
  std::string clip;
  ek::AudioSource* source = nullptr;
  ek::AudioSystem* audio = nullptr;
};

TEST_F(AudioSourceTest, AOneShotOfAHalfSecondClipPlaysForHalfASecondOfGameTime) {
  // Without a device no mixer can report the end of a sound, so the length has to be measured on
  // the game clock.
  ASSERT_FALSE(audio->hasDevice());
  EXPECT_NEAR(source->clipLength(), 0.5, 1e-3);
  step();
  source->playOneShot(clip, 0.5f);
  double started = world->clock().time();
  EXPECT_TRUE(source->isPlaying());
  while (source->isPlaying() && world->clock().time() < started + 2) step();
  // Together the two checks allow an end up to one frame late but none early. The wait above stops
  // at 2 s, so a sound that never ends fails here.
  EXPECT_NEAR(world->clock().time() - started, 0.5, kFrame);
  EXPECT_GE(world->clock().time() - started, 0.5 - 1e-6);

  // Just the one-shot: neither loading the scene nor the step before it started the source's own
  // clip.
  ASSERT_EQ(audio->played().size(), 1u);
  const ek::PlayedSound& s = audio->played().front();
  EXPECT_EQ(s.clip, clip);
  EXPECT_EQ(s.object, "Speaker");
  EXPECT_TRUE(s.oneShot);
  EXPECT_FLOAT_EQ(s.volume, 0.5f);
}

TEST_F(AudioSourceTest, ALoopPlaysUntilStoppedAndDisablingStops) {
  source->loop = true;
  source->play();
  // Six times the clip's length.
  stepSeconds(3);
  EXPECT_TRUE(source->isPlaying());
  source->stop();
  EXPECT_FALSE(source->isPlaying());

  source->play();
  // Takes effect at once, with no step in between.
  source->setEnabled(false);
  EXPECT_FALSE(source->isPlaying());
  // One record for each play(), however often the loop came round. Stopping and disabling add
  // none.
  EXPECT_EQ(audio->played().size(), 2u);
  EXPECT_TRUE(audio->played().back().loop);
}

TEST_F(AudioSourceTest, PlayRestartsTheClip) {
  source->play();
  stepSeconds(0.4);
  source->play();
  // 0.8 s after the first play, when the 0.5 s clip would have ended without the restart. The next
  // 0.2 s bring the second run to 0.6 s, past its end.
  stepSeconds(0.4);
  EXPECT_TRUE(source->isPlaying()) << "0.4 s into the restarted clip";
  stepSeconds(0.2);
  EXPECT_FALSE(source->isPlaying());
}

TEST_F(AudioSourceTest, AMissingClipWarnsAndDoesNotPlay) {
  source->clip = "sounds/none.wav";
  source->play();
  step();
  EXPECT_FALSE(source->isPlaying());
  // A clip that cannot be read has length 0.
  EXPECT_EQ(source->clipLength(), 0);
  EXPECT_TRUE(ek::Log::global().contains("sounds/none.wav", ek::LogLevel::Warning));
}

}  // namespace
