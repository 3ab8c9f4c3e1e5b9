#pragma once
// One synthesised voice: an oscillator (square with a duty, triangle, saw, sine or noise)
// whose pitch slides, wobbles and jumps, through an attack-sustain-decay envelope and an
// optional low-pass filter. Effects are stacks of voices; instruments of the music are
// voices whose pitch and length come from notes.

#include <nlohmann/json.hpp>
#include <cstdint>
#include <string>
#include <vector>

enum class Wave { Square, Triangle, Saw, Sine, Noise };

struct Voice {
  Wave wave = Wave::Square;
  /// Pitch at the start and the end (Hz); it slides between them exponentially.
  double freqStart = 440, freqEnd = 440;
  /// Square duty cycle at the start and the end (0 to 1).
  double dutyStart = 0.5, dutyEnd = 0.5;
  /// Seconds: silence before it starts, rise, hold at full level, fall to nothing.
  double delay = 0, attack = 0.005, sustain = 0.05, decay = 0.1;
  double volume = 0.5;
  /// Vibrato in semitones and Hz.
  double vibratoDepth = 0, vibratoRate = 0;
  /// After `arpAt` seconds the pitch is multiplied by `arpRatio` (0: never).
  double arpAt = 0, arpRatio = 1;
  /// One-pole low-pass cut-off in Hz (0: none).
  double lowpass = 0;

  double length() const { return delay + attack + sustain + decay; }
  /// Reads the fields of a JSON object; throws std::runtime_error naming a bad field.
  static Voice fromJson(const nlohmann::json& j, const std::string& where);
};

/// Adds `voice` into `out` starting at sample `start`, wrapping past the end when `wrap`
/// (music loops), growing `out` otherwise. `seed` drives the noise.
void renderVoice(const Voice& voice, std::vector<float>& out, std::size_t start, bool wrap, std::uint32_t seed);

/// Pitch in Hz of a note name such as "A4", "C#5" or "Eb3"; throws on anything else.
double noteFrequency(const std::string& name);
