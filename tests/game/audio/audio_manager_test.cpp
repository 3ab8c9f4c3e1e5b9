// The sound service: music changes with their fades, one-shots, and looping effects per owner.

#include <gtest/gtest.h>

#include <fstream>

#include "engine/audio/audio_system.h"
#include "game/audio/audio_manager.h"
#include "game/flow/scene_helper.h"
#include "support/world_fixture.h"

namespace {

// Drives the sound service through its public calls and reads the results from the music source's
// volume, the list of loops and the audio system's record of played sounds. Fades advance with the
// world's frames, so the tests step a known number of frames and compare the volume with about
// 0.01 per frame. The room's two objects serve as owners for looping effects.
class AudioManagerTest : public ektest::WorldFixture {
 protected:
  AudioManagerTest() {
    loadScene("Room", {{"objects", {{{"name", "Laser"}}, {{"name", "ChainSaw"}}}}});
    audio = AudioManager::instance();
  }
  /// A silent mono WAV of `seconds` under the save folder; clips may be given by full path.
  std::string wav(const std::string& name, double seconds) {
    std::filesystem::create_directories(saveDir());
    std::filesystem::path file = saveDir() / name;
    // Each sample is 16 bits on one channel, hence two bytes: half a second at 8000 Hz is 4000
    // samples and 8000 bytes.
    const std::uint32_t rate = 8000, samples = static_cast<std::uint32_t>(seconds * rate), bytes = samples * 2;
    std::ofstream out(file, std::ios::binary);
    auto u32 = [&](std::uint32_t v) { out.write(reinterpret_cast<const char*>(&v), 4); };
    auto u16 = [&](std::uint16_t v) { out.write(reinterpret_cast<const char*>(&v), 2); };
    // The RIFF size counts what follows its own field: 36 bytes of remaining header plus the
    // samples. Numbers go out in the machine's byte order, which must be little-endian for a valid
    // WAV.
    out.write("RIFF", 4), u32(36 + bytes), out.write("WAVEfmt ", 8), u32(16), u16(1), u16(1), u32(rate), u32(rate * 2),
        u16(2), u16(16), out.write("data", 4), u32(bytes);
    out << std::string(bytes, '\0');
    return file.string();
  }
  // The record also holds effects, so only music entries are kept. The result is a copy and does
  // not grow with later starts.
  std::vector<ek::PlayedSound> musicStarts() const {
    std::vector<ek::PlayedSound> out;
    for (const auto& p : ek::AudioSystem::current()->played())
      if (p.music) out.push_back(p);
    return out;
  }
  float musicVolume() const { return audio->audioSourceMusic->volume; }
  ek::GameObject& object(const char* name) { return *world->find(name); }

  AudioManager* audio = nullptr;
};

TEST_F(AudioManagerTest, TheFirstTrackFadesUpAndTheSameTrackAgainChangesNothing) {
  ASSERT_NE(audio, nullptr);
  audio->PlayMusic("music/a.ogg");
  EXPECT_LE(musicVolume(), 0.01f) << "starts silent";
  ASSERT_EQ(musicStarts().size(), 1u) << "plays at once, fading up";
  step(50);
  EXPECT_NEAR(musicVolume(), 0.5f, 0.02f);
  step(60);
  // Exact equality holds only if the fade ends by setting the full volume, not by stopping close
  // to it.
  EXPECT_EQ(musicVolume(), 1.0f) << "about 100 frames to full volume, then exactly it";

  audio->PlayMusic("music/a.ogg");
  step(5);
  EXPECT_EQ(musicVolume(), 1.0f);
  EXPECT_EQ(musicStarts().size(), 1u);
  EXPECT_EQ(audio->currentMusic, "music/a.ogg");
}

TEST_F(AudioManagerTest, AChangeFadesDownThenUpInSilenceAndStartsTheNewTrackAtFullVolume) {
  audio->PlayMusic("music/a.ogg");
  step(120);
  audio->PlayMusic("music/b.ogg");
  step(60);
  // Sixty frames at 0.01 each take the volume from 1 to about 0.4.
  EXPECT_NEAR(musicVolume(), 0.4f, 0.02f) << "fading the old track down";
  EXPECT_EQ(audio->audioSourceMusic->clip, "music/a.ogg");
  // About 120 frames in, the way down has used some 100 of them, so the clip is already swapped
  // and the volume is on its way back up.
  step(60);
  EXPECT_FALSE(audio->audioSourceMusic->isPlaying()) << "the volume climbs back while the source is silent";
  EXPECT_EQ(audio->audioSourceMusic->clip, "music/b.ogg");
  ASSERT_TRUE(stepUntil([&] { return musicStarts().size() == 2; }, 3));
  EXPECT_EQ(musicStarts().back().clip, "music/b.ogg");
  EXPECT_EQ(musicVolume(), 1.0f);
}

TEST_F(AudioManagerTest, ANewRequestDuringAChangeCancelsItAndChangesToTheNewest) {
  audio->PlayMusic("music/a.ogg");
  step(120);
  audio->PlayMusic("music/b.ogg");
  // The volume is near 0.7 here, so the old track is still playing and b has not started.
  step(30);  // fading a down on the way to b
  audio->PlayMusic("music/c.ogg");
  ASSERT_TRUE(stepUntil([&] { return musicStarts().size() == 2; }, 5));
  EXPECT_EQ(musicStarts().back().clip, "music/c.ogg") << "b never plays";
  // Long enough for a whole change of about 200 frames, so a leftover start of b would show up as
  // a third entry.
  step(300);
  EXPECT_EQ(musicStarts().size(), 2u);
  EXPECT_EQ(audio->currentMusic, "music/c.ogg");
}

TEST_F(AudioManagerTest, StoppingDuringAFadeUpStillStopsTheMusic) {
  audio->PlayMusic("music/a.ogg");
  // The fade up has reached only about 0.2, so the stop has to take over from a fade that is still
  // running.
  step(20);
  audio->StopMusic();
  step(30);
  EXPECT_FALSE(audio->audioSourceMusic->isPlaying());
  EXPECT_TRUE(audio->audioSourceMusic->clip.empty());
}

TEST_F(AudioManagerTest, EachOwnerHasOneLoopAndASceneLoadEndsThemAll) {
  audio->PlaySfx(object("Laser"), "sounds/laser.wav", true);
  audio->PlaySfx(object("Laser"), "sounds/laser.wav", true);
  audio->PlaySfx(object("ChainSaw"), "sounds/saw.wav", true);
  step();
  ASSERT_EQ(audio->audioLoops.size(), 2u) << "the second start for the laser keeps its one loop";
  // The handle turns false once its source is destroyed, so it can be tested after the stop, where
  // a plain pointer would dangle.
  ek::Handle<ek::AudioSource> laser = audio->audioLoops[0].audioSource;
  EXPECT_TRUE(laser->isPlaying());
  // The name joins the clip and the owner's instance id, which keeps loops of different owners
  // apart.
  EXPECT_EQ(laser->gameObject().name, "Sfxsounds/laser.wav_" + std::to_string(object("Laser").instanceId()));
  EXPECT_EQ(laser->transform().parent(), &audio->transform());

  // The clip passed here matches nothing, yet the loop ends: the owner alone decides which loop is
  // stopped.
  audio->StopSfx(object("Laser"), "any clip");
  step();
  EXPECT_FALSE(laser) << "stopped and gone";
  ASSERT_EQ(audio->audioLoops.size(), 1u);
  audio->StopSfx(object("Laser"), "sounds/laser.wav");  // no loop left: nothing happens
  EXPECT_EQ(audio->audioLoops.size(), 1u);

  audio->PlaySfx(object("Laser"), "sounds/laser.wav", true);
  // An empty Floor2 is registered first, so the load has a small scene to go to.
  world->data().addScene("Floor2", {{"objects", nlohmann::json::array()}});
  SceneHelper::instance()->LoadScene(SceneId::Floor2);
  EXPECT_TRUE(stepUntil([&] { return audio->audioLoops.empty(); }, 2)) << "a scene load removes every loop";
  EXPECT_TRUE(stepUntil([&] { return world->activeScene().name() == "Floor2"; }, 5));
  EXPECT_EQ(AudioManager::instance(), audio) << "the manager itself survives";
}

TEST_F(AudioManagerTest, OneShotsScaleWithTheClipLengthAndListsPlayOneOfTheirClips) {
  std::string half = wav("half.wav", 0.5), whole = wav("whole.wav", 1.0);
  audio->PlaySfx(half);
  audio->PlaySfx(whole);
  audio->PlaySfx(std::vector<std::string>{});
  audio->PlaySfx(std::string());
  // This is a reference to the live record, so the sound played further down appears as played[2]
  // without fetching it again.
  const auto& played = ek::AudioSystem::current()->played();
  ASSERT_EQ(played.size(), 2u) << "empty clips and lists play nothing";
  EXPECT_TRUE(played[0].oneShot);
  // The clips last 0.5 and 1 second, so doubling the first volume must give the second.
  EXPECT_FLOAT_EQ(played[0].volume * 2, played[1].volume) << "half the length, half the one-shot scale";

  audio->PlaySfx(std::vector<std::string>{half, whole});
  ASSERT_EQ(played.size(), 3u);
  EXPECT_TRUE(played[2].clip == half || played[2].clip == whole);
}

}  // namespace
