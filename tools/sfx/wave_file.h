#pragma once
// Mono 16-bit PCM WAV files: what the game's sounds are shipped as.

#include <filesystem>
#include <string>
#include <vector>

constexpr int kSampleRate = 22050;

/// Writes samples in [-1, 1] (clipped) as a WAV file; an empty string on success, else the
/// problem.
std::string writeWave(const std::filesystem::path& file, const std::vector<float>& samples);
