// The sounds the game ships: every clip the templates and scenes name exists and decodes,
// effects are short, each song is exactly its bars long with no click where it loops, and
// the title scene plays its song.

#include <SDL.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <cmath>
#include <fstream>
#include <nlohmann/json.hpp>
#include <set>

#include "app/game_app.h"
#include "app/options.h"
#include "game/audio/audio_manager.h"
#include "support/world_fixture.h"

namespace {

namespace fs = std::filesystem;

// Checks the game's audio from its data files up to the running game. Clip names are gathered
// recursively from the JSON of templates and scenes into a set, then decoded to samples whose
// count and rate give their length. Songs are measured against the bars and tempo in their own
// JSON. The last two tests ask the game itself: a headless run's report for the title music, and
// the audio manager's list of played effects for the hero's remains.
void collectClips(const nlohmann::json& j, std::set<std::string>& out) {
  if (j.is_string()) {
    const auto& s = j.get_ref<const std::string&>();
    if (s.size() > 4 && (s.ends_with(".wav") || s.ends_with(".ogg"))) out.insert(s);
  } else if (j.is_structured()) {
    for (const auto& item : j) collectClips(item, out);
  }
}

/// Decoded mono 16-bit samples, or empty when the file does not decode as such.
std::vector<Sint16> decode(const fs::path& file, int& rate) {
  SDL_AudioSpec spec;
  Uint8* buffer = nullptr;
  Uint32 bytes = 0;
  // On failure rate stays as the caller set it, so a caller must check for an empty result before
  // dividing by it.
  if (!SDL_LoadWAV(file.string().c_str(), &spec, &buffer, &bytes)) return {};
  std::vector<Sint16> samples;
  // SDL_LoadWAV hands back the file's own format without converting it, so stereo or another
  // sample format leaves the result empty; the buffer still has to be freed.
  if (spec.format == AUDIO_S16LSB && spec.channels == 1) {
    samples.resize(bytes / 2);
    std::memcpy(samples.data(), buffer, samples.size() * 2);
  }
  rate = spec.freq;
  SDL_FreeWAV(buffer);
  return samples;
}

TEST(SoundFilesTest, EveryClipTheDataNamesExistsDecodesAndEffectsAreShort) {
  fs::path data = ektest::sourceDir() / "data";
  std::set<std::string> clips;
  for (const char* folder : {"templates", "scenes"})
    for (const auto& entry : fs::recursive_directory_iterator(data / folder))
      if (entry.path().extension() == ".json") collectClips(nlohmann::json::parse(std::ifstream(entry.path())), clips);
  ASSERT_FALSE(clips.empty());
  for (const auto& clip : clips) {
    SCOPED_TRACE(clip);
    int rate = 0;
    std::vector<Sint16> samples = decode(data / clip, rate);
    if (samples.empty()) {
      ADD_FAILURE() << "missing or not a mono 16-bit WAV";
      continue;
    }
    double seconds = static_cast<double>(samples.size()) / rate;
    if (!clip.starts_with("music/")) {
      EXPECT_LT(seconds, 3.0);
    }
  }
}

TEST(SoundFilesTest, SongsAreTheirBarsLongAndLoopWithoutAClick) {
  fs::path data = ektest::sourceDir() / "data";
  int songs = 0;
  for (const auto& entry : fs::directory_iterator(data / "music")) {
    if (entry.path().extension() != ".json") continue;
    nlohmann::json song = nlohmann::json::parse(std::ifstream(entry.path()));
    SCOPED_TRACE(entry.path().filename().string());
    int rate = 0;
    std::vector<Sint16> s = decode(data / "music" / song["file"].get<std::string>(), rate);
    ASSERT_GT(s.size(), 1000u);
    // With 8 bars of 4 beats at a tempo of 120 this gives 8 * 4 * 60 / 120 = 16 seconds. The
    // tolerance below is one sample.
    double expected = song["bars"].get<double>() * song.value("beatsPerBar", 4) * 60.0 / song["tempo"].get<double>();
    EXPECT_NEAR(static_cast<double>(s.size()) / rate, expected, 1.0 / rate);
    // A click is a jump far larger than the song's own steps between neighbouring samples.
    std::vector<int> steps;
    for (std::size_t i = 1; i < s.size(); ++i) steps.push_back(std::abs(s[i] - s[i - 1]));
    // Only the element at the 99 % position needs its sorted place, so a full sort is unnecessary.
    // With 1000 steps that is index 990, which keeps a few extreme jumps from setting the measure.
    std::nth_element(steps.begin(), steps.begin() + static_cast<long>(steps.size() * 99 / 100), steps.end());
    int typical = steps[steps.size() * 99 / 100];
    // When the song loops, its last sample is followed by its first. The floor of 64 keeps a quiet
    // song with tiny steps from failing.
    EXPECT_LE(std::abs(s.front() - s.back()), std::max(typical, 64));
    ++songs;
  }
  EXPECT_GE(songs, 3);
}

TEST(TitleSoundTest, TheTitleScenePlaysTheTitleSong) {
  ek::Log::global().setEchoLevel(ek::LogLevel::Error);
  fs::path dir = fs::temp_directory_path() / ("emberkeep-title-song-" + std::to_string(::getpid()));
  fs::create_directories(dir);
  AppOptions options = parseOptions({"--headless", "--frames", "30", "--report", (dir / "report.json").string(), "--data",
                                     (ektest::sourceDir() / "data").string(), "--save-dir", (dir / "save").string()});
  ASSERT_EQ(runGame(options), 0);
  nlohmann::json report = nlohmann::json::parse(std::ifstream(dir / "report.json"));
  std::string music;
  // The clip counts only while the object reports that it is playing, so a song that is named but
  // silent fails the comparison.
  for (const auto& o : report["objects"])
    if (o["name"] == "Music") music = o["audio"].value("playing", false) ? o["audio"].value("clip", "") : "";
  EXPECT_EQ(music, "music/title.wav");
  fs::remove_all(dir);
}

class HeroRemainsSoundTest : public ektest::WorldFixture {};

TEST_F(HeroRemainsSoundTest, TheRemainsTheHeroLeavesSoundItsDeathOnce) {
  loadScene("Empty", {{"objects", nlohmann::json::array()}});
  ASSERT_NE(world->instantiateOrThrow("Combat/PlayerDeadBody"), nullptr);
  stepSeconds(2);
  AudioManager* audio = AudioManager::instance();
  ASSERT_NE(audio, nullptr);
  EXPECT_EQ(std::count(audio->effectsPlayed().begin(), audio->effectsPlayed().end(), "sounds/hero/death.wav"), 1);
}

}  // namespace
