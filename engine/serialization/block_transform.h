#pragma once
/// A reversible transform over fixed-size blocks (a cipher or a scrambler), which the
/// transform streams (transform_stream.h) run over a file: whole blocks through
/// transformBlock as the bytes arrive, the last partial block through transformFinalBlock.

#include <cstdint>
#include <span>
#include <vector>

namespace ek {

class BlockTransform {
 public:
  virtual ~BlockTransform() = default;

  /// Bytes per input block and per output block.
  virtual int inputBlockSize() const = 0;
  virtual int outputBlockSize() const = 0;
  /// True when one transformBlock call may carry several whole blocks.
  virtual bool canTransformMultipleBlocks() const = 0;
  /// True when the transform may be used again after its final block.
  virtual bool canReuseTransform() const = 0;

  /// Transforms `inputCount` bytes (a whole number of blocks) from input[inputOffset…] into
  /// output[outputOffset…]; returns the number of bytes written. The caller guarantees both
  /// ranges lie inside the spans.
  virtual int transformBlock(std::span<const std::uint8_t> input, int inputOffset, int inputCount,
                             std::span<std::uint8_t> output, int outputOffset) = 0;
  /// Transforms the last `inputCount` bytes of the data (fewer than a block, possibly none)
  /// into a new array.
  virtual std::vector<std::uint8_t> transformFinalBlock(std::span<const std::uint8_t> input, int inputOffset,
                                                        int inputCount) = 0;
};

}  // namespace ek
