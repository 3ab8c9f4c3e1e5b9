#pragma once
/// Stream adapters that run a BlockTransform over a file stream: every byte written (or
/// read) passes through the transform, whole blocks as soon as they are complete and the
/// final 0 … block-1 bytes through its final-block call when the stream is closed (or the
/// input ends). Neither adapter owns the stream or the transform.

#include <cstdint>
#include <istream>
#include <ostream>
#include <span>
#include <vector>

#include "engine/serialization/block_transform.h"

namespace ek {

/// Write mode: transforms what is written and passes it to `out`.
class TransformWriteStream {
 public:
  /// `out` and `transform` must outlive this adapter.
  TransformWriteStream(std::ostream& out, BlockTransform& transform);
  /// Does not close: call close() to push the final partial block (an unclosed stream has
  /// not written its last bytes).
  ~TransformWriteStream() = default;
  TransformWriteStream(const TransformWriteStream&) = delete;
  TransformWriteStream& operator=(const TransformWriteStream&) = delete;

  /// Throws std::runtime_error when the underlying stream fails, or after close().
  void write(std::span<const std::uint8_t> bytes);
  /// Pushes the final partial block through the transform and flushes `out`. Throws
  /// std::runtime_error when the underlying stream fails.
  void close();

 private:
  void transformWholeBlocks();
  void put(std::span<const std::uint8_t> bytes);

  std::ostream& out_;
  BlockTransform& transform_;
  std::vector<std::uint8_t> pending_;
  bool closed_ = false;
};

/// Read mode: reads `in` to its end through the transform.
class TransformReadStream {
 public:
  /// `in` and `transform` must outlive this adapter.
  TransformReadStream(std::istream& in, BlockTransform& transform);

  /// Every remaining byte of `in`, transformed. Throws std::runtime_error on a read error.
  std::vector<std::uint8_t> readToEnd();

 private:
  std::istream& in_;
  BlockTransform& transform_;
};

}  // namespace ek
