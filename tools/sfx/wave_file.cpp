/*
 * Writes a 44-byte header followed by the samples, splitting each number into bytes, low byte
 * first, so the result does not depend on the host's byte order.
 */
#include "wave_file.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <fstream>

namespace {
void put16(std::ofstream& out, std::uint16_t v) {
  char b[2] = {static_cast<char>(v & 0xff), static_cast<char>(v >> 8)};
  out.write(b, 2);
}
void put32(std::ofstream& out, std::uint32_t v) {
  put16(out, static_cast<std::uint16_t>(v & 0xffff));
  put16(out, static_cast<std::uint16_t>(v >> 16));
}
}  // namespace

std::string writeWave(const std::filesystem::path& file, const std::vector<float>& samples) {
  std::error_code ec;
  // The error code is ignored because a missing folder makes the open below fail, which is
  // reported.
  std::filesystem::create_directories(file.parent_path(), ec);
  std::ofstream out(file, std::ios::binary | std::ios::trunc);
  if (!out) return "cannot write " + file.string();
  auto dataBytes = static_cast<std::uint32_t>(samples.size() * 2);
  out.write("RIFF", 4);
  // Counts what follows this field: the other 36 header bytes and the samples.
  put32(out, 36 + dataBytes);
  out.write("WAVEfmt ", 8);
  put32(out, 16);
  put16(out, 1);  // PCM
  put16(out, 1);  // mono
  put32(out, kSampleRate);
  put32(out, kSampleRate * 2);
  put16(out, 2);
  put16(out, 16);
  out.write("data", 4);
  put32(out, dataBytes);
  for (float s : samples) {
    // Clamping comes first because a louder mix would overflow 16 bits; -1 becomes -32767.
    auto v = static_cast<std::int16_t>(std::lround(std::clamp(s, -1.0f, 1.0f) * 32767.0f));
    put16(out, static_cast<std::uint16_t>(v));
  }
  return out ? std::string{} : "cannot write " + file.string();
}
