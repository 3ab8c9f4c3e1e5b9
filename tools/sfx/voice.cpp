/*
 * Builds voices from JSON and mixes them as samples into a float buffer. Voice::fromJson starts
 * from the struct's defaults, overwrites the fields present and rejects pitches and times that the
 * render loop cannot work with, so renderVoice does not check them again. renderVoice adds to what
 * the buffer already holds and does not clip, which lets calls stack voices on one another.
 * noteFrequency stands apart and turns a note name into a pitch in Hz.
 */
#include "voice.h"

#include <cmath>
#include <stdexcept>

#include "wave_file.h"

namespace {

constexpr double kPi = 3.14159265358979323846;

Wave waveNamed(const std::string& name, const std::string& where) {
  if (name == "square") return Wave::Square;
  if (name == "triangle") return Wave::Triangle;
  if (name == "saw") return Wave::Saw;
  if (name == "sine") return Wave::Sine;
  if (name == "noise") return Wave::Noise;
  throw std::runtime_error(where + ": unknown wave \"" + name + "\"");
}

/// A pair [a, b] or one number a (meaning [a, a]).
void readRange(const nlohmann::json& j, const char* key, double& a, double& b) {
  // A missing key leaves a and b untouched, so the defaults of Voice stay.
  if (!j.contains(key)) return;
  const auto& v = j[key];
  if (v.is_array() && v.size() == 2) a = v[0].get<double>(), b = v[1].get<double>();
  else a = b = v.get<double>();
}

}  // namespace

Voice Voice::fromJson(const nlohmann::json& j, const std::string& where) {
  Voice v;
  try {
    if (!j.is_object()) throw std::runtime_error("expected an object");
    if (j.contains("wave")) v.wave = waveNamed(j["wave"].get<std::string>(), where);
    readRange(j, "freq", v.freqStart, v.freqEnd);
    readRange(j, "duty", v.dutyStart, v.dutyEnd);
    v.delay = j.value("delay", v.delay);
    v.attack = j.value("attack", v.attack);
    v.sustain = j.value("sustain", v.sustain);
    v.decay = j.value("decay", v.decay);
    v.volume = j.value("volume", v.volume);
    v.lowpass = j.value("lowpass", v.lowpass);
    if (j.contains("vibrato")) v.vibratoDepth = j["vibrato"].at(0).get<double>(), v.vibratoRate = j["vibrato"].at(1).get<double>();
    if (j.contains("arp")) v.arpAt = j["arp"].at(0).get<double>(), v.arpRatio = j["arp"].at(1).get<double>();
  } catch (const nlohmann::json::exception& e) {
    throw std::runtime_error(where + ": " + e.what());
  }
  // renderVoice divides by freqStart and raises the ratio to a power, which zero or a negative
  // pitch would turn into infinity or NaN.
  if (v.freqStart <= 0 || v.freqEnd <= 0) throw std::runtime_error(where + ": freq must be above 0");
  if (v.attack < 0 || v.sustain < 0 || v.decay < 0 || v.delay < 0) throw std::runtime_error(where + ": times must not be negative");
  if (v.length() > 30) throw std::runtime_error(where + ": a voice lasts at most 30 s");
  return v;
}

void renderVoice(const Voice& v, std::vector<float>& out, std::size_t start, bool wrap, std::uint32_t seed) {
  const double rate = kSampleRate;
  // The delay moves the start and is not part of the total: the default voice lasts 0.155 s, so
  // 3417 samples.
  auto total = static_cast<std::size_t>((v.attack + v.sustain + v.decay) * rate);
  auto first = start + static_cast<std::size_t>(v.delay * rate);
  if (!wrap && out.size() < first + total) out.resize(first + total, 0.0f);
  // A wrapping buffer is not grown, so it may be empty here, and the modulo below would divide by
  // zero.
  if (out.empty()) return;
  double phase = 0, filtered = 0, noiseValue = 0;
  // Adding 1 keeps seed 0 from giving state 0, which the xorshift below could not leave.
  std::uint32_t noise = seed * 2654435761u + 1u;
  // A factor of 1 makes the filter output equal its input; a 1000 Hz cut-off gives about 0.25.
  double lowpassK = v.lowpass > 0 ? 1.0 - std::exp(-2 * kPi * v.lowpass / rate) : 1.0;
  double span = std::max(1.0, static_cast<double>(total));
  for (std::size_t i = 0; i < total; ++i) {
    double t = static_cast<double>(i) / rate, progress = static_cast<double>(i) / span;
    // Equal times give equal ratios: 440 to 880 passes 622 Hz halfway.
    double freq = v.freqStart * std::pow(v.freqEnd / v.freqStart, progress);
    if (v.arpRatio != 1 && v.arpAt > 0 && t >= v.arpAt) freq *= v.arpRatio;
    if (v.vibratoDepth > 0) freq *= std::pow(2.0, v.vibratoDepth * std::sin(2 * kPi * v.vibratoRate * t) / 12.0);
    double before = phase;
    // Phase counts cycles and is summed step by step, so a pitch change bends the wave without a
    // jump.
    phase += freq / rate;
    phase -= std::floor(phase);
    double duty = v.dutyStart + (v.dutyEnd - v.dutyStart) * progress;
    double s = 0;
    switch (v.wave) {
      case Wave::Square: s = phase < duty ? 1 : -1; break;
      case Wave::Triangle: s = phase < 0.5 ? 4 * phase - 1 : 3 - 4 * phase; break;
      case Wave::Saw: s = 2 * phase - 1; break;
      case Wave::Sine: s = std::sin(2 * kPi * phase); break;
      case Wave::Noise:
        // A new random level each cycle of the pitch: higher pitches hiss, lower ones rumble.
        if (phase < before || i == 0) {
          noise ^= noise << 13, noise ^= noise >> 17, noise ^= noise << 5;
          noiseValue = static_cast<double>(noise) / 2147483648.0 - 1.0;
        }
        s = noiseValue;
        break;
    }
    // With an attack of 0 the first test fails, so nothing is divided by zero.
    double env = t < v.attack ? t / v.attack
                 : t < v.attack + v.sustain ? 1.0
                 : 1.0 - (t - v.attack - v.sustain) / std::max(1e-9, v.decay);
    filtered += (s - filtered) * lowpassK;
    std::size_t at = first + i;
    if (at >= out.size()) {
      if (!wrap) break;
      // A voice longer than the loop goes round again and adds onto its own start.
      at %= out.size();
    }
    out[at] += static_cast<float>(filtered * std::max(0.0, env) * v.volume);
  }
}

double noteFrequency(const std::string& name) {
  static const int kSteps[7] = {9, 11, 0, 2, 4, 5, 7};  // A B C D E F G from C
  if (name.size() < 2 || name[0] < 'A' || name[0] > 'G') throw std::runtime_error("\"" + name + "\" is not a note");
  int step = kSteps[name[0] - 'A'];
  std::size_t i = 1;
  if (name[i] == '#') ++step, ++i;
  else if (name[i] == 'b') --step, ++i;
  // For "C#" i is 2, so the length test throws before name[2] is used as a digit.
  if (i + 1 != name.size() || name[i] < '0' || name[i] > '8') throw std::runtime_error("\"" + name + "\" is not a note");
  int octave = name[i] - '0';
  // "A4" gives 5 * 12 + 9 = 69, hence 440 Hz; "Cb4" gives 59, the same as "B3".
  int midi = (octave + 1) * 12 + step;
  return 440.0 * std::pow(2.0, (midi - 69) / 12.0);
}
