#pragma once
// Turns the sound data of the repository into the files the game plays:
//   data/sounds/effects.json  every effect as stacked voices (see voice.h), by output file;
//                             "loudness" is its level as heard, "loop": true for sounds that
//                             repeat (no tail, no fade)
//   data/music/*.json         songs: tempo, bars, instruments and tracks of notes
// Rendering is deterministic: the same data gives the same bytes.

#include <filesystem>
#include <string>
#include <vector>

/// One file made: its path under the output folder and its length in seconds.
struct Rendered {
  std::string file;
  double seconds = 0;
};

/// Renders every effect and song under `dataDir` into `outDir` (which may be `dataDir`).
/// Throws std::runtime_error naming the data file and the problem.
std::vector<Rendered> renderAll(const std::filesystem::path& dataDir, const std::filesystem::path& outDir);
