#pragma once
// The save files' scrambler: every 32-bit little-endian word is combined by exclusive-or
// with the plain word before it (the first with a fixed start constant). It hides the
// values from a casual look; it is no protection and carries no integrity check.

#include <cstdint>
#include <span>
#include <vector>

#include "engine/serialization/block_transform.h"

class XORCryptoTransform : public ek::BlockTransform {
 public:
  /// The chaining word before the first word of every file. Files written with one value
  /// cannot be read with another, so it never changes.
  static constexpr std::uint32_t kStartConstant = 0x9E3779B9u;

  /// true scrambles (writing), false unscrambles (reading).
  explicit XORCryptoTransform(bool encrypt) : encrypting(encrypt) {}

  static constexpr int InputBlockSize = 4;
  static constexpr int OutputBlockSize = 4;
  static constexpr bool CanTransformMultipleBlocks = true;
  static constexpr bool CanReuseTransform = true;

  /// Transforms `inputCount` bytes (a multiple of 4) word by word; returns inputCount.
  int TransformBlock(std::span<const std::uint8_t> inputBuffer, int inputOffset, int inputCount,
                     std::span<std::uint8_t> outputBuffer, int outputOffset);
  /// Transforms the last bytes of the data (whole words first, then 0–3 bytes against the
  /// low bytes of the chaining word) into a new array of exactly inputCount bytes.
  std::vector<std::uint8_t> TransformFinalBlock(std::span<const std::uint8_t> inputBuffer, int inputOffset, int inputCount);
  void Dispose() {}

  std::uint32_t previous = kStartConstant;
  bool encrypting;

 private:
  std::uint32_t transformWord(std::uint32_t word);

  int inputBlockSize() const override { return InputBlockSize; }
  int outputBlockSize() const override { return OutputBlockSize; }
  bool canTransformMultipleBlocks() const override { return CanTransformMultipleBlocks; }
  bool canReuseTransform() const override { return CanReuseTransform; }
  int transformBlock(std::span<const std::uint8_t> input, int inputOffset, int inputCount, std::span<std::uint8_t> output,
                     int outputOffset) override {
    return TransformBlock(input, inputOffset, inputCount, output, outputOffset);
  }
  std::vector<std::uint8_t> transformFinalBlock(std::span<const std::uint8_t> input, int inputOffset, int inputCount) override {
    return TransformFinalBlock(input, inputOffset, inputCount);
  }
};
