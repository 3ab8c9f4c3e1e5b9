/*
 * Renders effects and songs described in JSON to WAV files. An effect is a stack of voice layers
 * whose level depends on its length; a song is a set of tracks mixed into one buffer of fixed
 * length and then scaled as a whole. Both end in write, which saves the samples and adds an entry
 * to the shared result list. The first problem throws, so files finished before it stay on disk.
 * Seeds come from names and positions, not from a clock, so unchanged data gives the same seeds.
 */
#include "render.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <stdexcept>

#include "voice.h"
#include "wave_file.h"

namespace {

/// The audio manager plays a one-shot at a volume scale equal to its length in seconds. So
/// that effects of every length sound as loud as their `loudness` says, each is at least
/// this long (a quiet tail) and its peak is loudness / length.
constexpr double kMinEffectLength = 0.5;
constexpr double kDefaultLoudness = 0.45;
constexpr double kFadeOut = 0.01;
constexpr float kMusicPeak = 0.8f;

nlohmann::json readJson(const std::filesystem::path& file) {
  std::ifstream in(file);
  if (!in) throw std::runtime_error(file.string() + ": cannot be read");
  try {
    // JSON errors do not derive from std::runtime_error, the only type the tool's main catches, so
    // they are converted here and gain the file name.
    return nlohmann::json::parse(in);
  } catch (const nlohmann::json::exception& e) {
    throw std::runtime_error(file.string() + ": " + e.what());
  }
}

// The FNV-1a hash, with unsigned arithmetic that wraps at 32 bits. The cast keeps bytes above 127
// from being sign-extended, so the result does not depend on whether char is signed.
std::uint32_t seedOf(const std::string& text) {
  std::uint32_t h = 2166136261u;
  for (char c : text) h = (h ^ static_cast<unsigned char>(c)) * 16777619u;
  return h;
}

/// Safe output names: relative, no "..", ending in ".wav".
void checkOutputName(const std::string& name, const std::string& where) {
  std::filesystem::path p(name);
  // ".." is compared with whole path parts: "ui/click.wav" passes, "../click.wav" does not, and
  // "a..b.wav" is still allowed.
  bool ok = !name.empty() && p.is_relative() && p.extension() == ".wav" &&
            std::none_of(p.begin(), p.end(), [](const auto& part) { return part == ".."; });
  if (!ok) throw std::runtime_error(where + ": \"" + name + "\" must be a relative .wav path inside the folder");
}

void write(const std::filesystem::path& file, const std::vector<float>& samples, std::vector<Rendered>& made,
           const std::string& shown) {
  std::string problem = writeWave(file, samples);
  if (!problem.empty()) throw std::runtime_error(problem);
  made.push_back({shown, static_cast<double>(samples.size()) / kSampleRate});
}

void renderEffects(const std::filesystem::path& dataDir, const std::filesystem::path& outDir, std::vector<Rendered>& made) {
  std::filesystem::path source = dataDir / "sounds" / "effects.json";
  nlohmann::json j = readJson(source);
  if (!j.contains("effects") || !j["effects"].is_object()) throw std::runtime_error(source.string() + ": no \"effects\" object");
  for (auto& [name, effect] : j["effects"].items()) {
    std::string where = source.string() + ": " + name;
    checkOutputName(name, where);
    if (!effect.contains("layers") || !effect["layers"].is_array() || effect["layers"].empty())
      throw std::runtime_error(where + ": needs a list of \"layers\"");
    std::vector<float> samples;
    // Each layer starts at sample 0 of the same buffer. Adding the index to the name's hash gives
    // each layer a different seed.
    for (std::size_t i = 0; i < effect["layers"].size(); ++i)
      renderVoice(Voice::fromJson(effect["layers"][i], where + " layer " + std::to_string(i)), samples, 0, false,
                  seedOf(name) + static_cast<std::uint32_t>(i));
    // A looping effect (an engine's hum) plays at its own level and must not fade at its end.
    bool loop = effect.value("loop", false);
    // Loops are not padded, as the added silence would be heard as a gap on each pass.
    if (!loop) samples.resize(std::max(samples.size(), static_cast<std::size_t>(kMinEffectLength * kSampleRate)), 0.0f);
    double seconds = static_cast<double>(samples.size()) / kSampleRate;
    double loudness = effect.value("loudness", kDefaultLoudness);
    float peak = 0;
    for (float s : samples) peak = std::max(peak, std::fabs(s));
    // A silent effect has no peak to divide by and is written unchanged.
    if (peak > 0) {
      // With loudness 0.45 and a length of 1.5 s the peak becomes 0.3, and playback at scale 1.5
      // brings it back to 0.45. The cap matters for short, loud effects: 0.6 over 0.5 s would ask
      // for 1.2 and gets 1.0. The length must be measured after padding.
      auto gain = static_cast<float>((loop ? loudness : std::min(1.0, loudness / seconds)) / peak);
      auto fade = loop ? 0 : static_cast<std::size_t>(kFadeOut * kSampleRate);
      for (std::size_t i = 0; i < samples.size(); ++i) {
        // Counts down to 1 at the last sample, so the ramp ends just above zero. For a loop fade
        // is 0, the comparison is never true and the division is never reached.
        std::size_t left = samples.size() - i;
        samples[i] *= gain * (left < fade ? static_cast<float>(left) / static_cast<float>(fade) : 1.0f);
      }
    }
    write(outDir / "sounds" / name, samples, made, "sounds/" + name);
  }
}

struct Instrument {
  Voice voice;
  double gate = 0.9;  // part of a note's length it is held
};

/// "A4/1 C5/0.5 r/0.5 A3+E4/2 x/0.25 |": notes or chords (joined by +), rests (r) and hits
/// (x, at the instrument's own pitch), each with a length in beats; bar lines are ignored.
void renderTrack(const nlohmann::json& track, const std::map<std::string, Instrument>& instruments, double beatSeconds,
                 std::vector<float>& mix, const std::string& where, std::uint32_t seed) {
  std::string name = track.at("instrument").get<std::string>();
  auto found = instruments.find(name);
  if (found == instruments.end()) throw std::runtime_error(where + ": no instrument \"" + name + "\"");
  const Instrument& inst = found->second;
  std::istringstream in(track.at("notes").get<std::string>());
  struct Note {
    std::vector<double> freqs;
    double beats;
  };
  std::vector<Note> pattern;
  double patternBeats = 0;
  for (std::string token; in >> token;) {
    if (token == "|") continue;
    auto slash = token.find('/');
    if (slash == std::string::npos) throw std::runtime_error(where + ": \"" + token + "\" needs a length (NOTE/BEATS)");
    Note note{{}, 0};
    try {
      note.beats = std::stod(token.substr(slash + 1));
    } catch (const std::exception&) {
      throw std::runtime_error(where + ": \"" + token + "\" has a bad length");
    }
    // A length of zero would leave the repeat loop below stuck at the same time.
    if (note.beats <= 0) throw std::runtime_error(where + ": \"" + token + "\" has a bad length");
    std::string pitches = token.substr(0, slash);
    // A rest adds no frequency, but its beats still move the time forward.
    if (pitches == "x") note.freqs.push_back(inst.voice.freqStart);
    else if (pitches != "r") {
      std::istringstream chord(pitches);
      for (std::string p; std::getline(chord, p, '+');) {
        try {
          note.freqs.push_back(noteFrequency(p));
        } catch (const std::runtime_error& e) {
          throw std::runtime_error(where + ": " + e.what());
        }
      }
    }
    pattern.push_back(note);
    patternBeats += note.beats;
  }
  // An empty pattern would never advance the time, and the repeat loop would not end.
  if (pattern.empty()) throw std::runtime_error(where + ": no notes");
  double songSeconds = static_cast<double>(mix.size()) / kSampleRate;
  // Keeps the instrument's slide as a ratio: a voice going from 200 to 100 has 0.5, so a note at
  // 440 ends at 220.
  double bend = inst.voice.freqEnd / inst.voice.freqStart;
  // The pattern repeats until the song ends.
  for (double t = 0; t < songSeconds - 1e-9;) {
    for (const Note& note : pattern) {
      // The pattern is cut off where the song ends, even in mid-pattern. The small tolerance
      // absorbs rounding in the summed times, which could otherwise start one more note at the
      // very end.
      if (t >= songSeconds - 1e-9) break;
      double held = note.beats * beatSeconds * inst.gate;
      for (std::size_t k = 0; k < note.freqs.size(); ++k) {
        Voice v = inst.voice;
        v.freqStart = note.freqs[k];
        v.freqEnd = note.freqs[k] * bend;
        // The held time includes the attack: one beat of 0.5 s at gate 0.9 is held 0.45 s, and an
        // attack of 0.05 leaves 0.4 of sustain. When the attack is longer than the held time, the
        // sustain is 0.
        v.sustain = std::max(0.0, held - v.attack);
        renderVoice(v, mix, static_cast<std::size_t>(t * kSampleRate), true, seed++);
      }
      t += note.beats * beatSeconds;
    }
  }
  (void)patternBeats;
}

void renderSong(const std::filesystem::path& source, const std::filesystem::path& outDir, std::vector<Rendered>& made) {
  nlohmann::json j = readJson(source);
  std::string where = source.string();
  try {
    std::string file = j.at("file").get<std::string>();
    checkOutputName(file, where);
    double tempo = j.at("tempo").get<double>();
    int bars = j.at("bars").get<int>(), beatsPerBar = j.value("beatsPerBar", 4);
    // Checked before the mix is allocated, since these values set its size. The longest song
    // allowed is 64 * 16 beats at tempo 20, or 3072 seconds.
    if (tempo < 20 || tempo > 400 || bars < 1 || bars > 64 || beatsPerBar < 1 || beatsPerBar > 16)
      throw std::runtime_error(where + ": tempo 20 to 400, bars 1 to 64, beatsPerBar 1 to 16");
    // Tempo is in beats per minute: 120 gives 0.5 s, so 8 bars of 4 beats last 16 s.
    double beatSeconds = 60.0 / tempo;
    std::map<std::string, Instrument> instruments;
    for (auto& [name, spec] : j.at("instruments").items()) {
      Instrument inst{Voice::fromJson(spec, where + ": instrument " + name), spec.value("gate", 0.9)};
      instruments[name] = inst;
    }
    // The song is exactly its bars long; notes that ring past the end continue at the start,
    // so the loop has no seam.
    std::vector<float> mix(static_cast<std::size_t>(std::lround(bars * beatsPerBar * beatSeconds * kSampleRate)), 0.0f);
    const auto& tracks = j.at("tracks");
    // Seeds rise by one per note within a track, so the spacing of 7919 keeps the tracks' seeds
    // apart up to that many notes.
    for (std::size_t i = 0; i < tracks.size(); ++i)
      renderTrack(tracks[i], instruments, beatSeconds, mix, where + ": track " + std::to_string(i),
                  seedOf(file) + static_cast<std::uint32_t>(i) * 7919u);
    // Measured once all tracks are mixed, so a single factor keeps their balance.
    float peak = 0;
    for (float s : mix) peak = std::max(peak, std::fabs(s));
    if (peak > 0)
      for (float& s : mix) s *= kMusicPeak / peak;
    write(outDir / "music" / file, mix, made, "music/" + file);
  } catch (const nlohmann::json::exception& e) {
    throw std::runtime_error(where + ": " + e.what());
  }
}

}  // namespace

std::vector<Rendered> renderAll(const std::filesystem::path& dataDir, const std::filesystem::path& outDir) {
  std::vector<Rendered> made;
  renderEffects(dataDir, outDir, made);
  std::vector<std::filesystem::path> songs;
  // A missing music folder gives an empty range, so data with effects alone still renders.
  std::error_code ec;
  for (const auto& entry : std::filesystem::directory_iterator(dataDir / "music", ec))
    if (entry.path().extension() == ".json") songs.push_back(entry.path());
  std::sort(songs.begin(), songs.end());
  for (const auto& song : songs) renderSong(song, outDir, made);
  return made;
}
