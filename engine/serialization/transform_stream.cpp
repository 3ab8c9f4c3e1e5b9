/*
 * Feeds bytes through a BlockTransform in whole blocks and keeps the remainder for its final-block
 * call. Input is appended to a pending buffer, transformBlocks takes the whole blocks at the
 * front, and the bytes it took are erased. The writer keeps that buffer between calls, so the
 * sizes passed to write() need not match the block size; close() must come last.
 */
#include "engine/serialization/transform_stream.h"

#include <stdexcept>

namespace ek {

namespace {
/// Transforms the whole blocks at the front of `data` and returns how many bytes it took.
std::size_t transformBlocks(BlockTransform& transform, std::span<const std::uint8_t> data, std::vector<std::uint8_t>& out) {
  const auto block = static_cast<std::size_t>(transform.inputBlockSize());
  const std::size_t whole = data.size() / block * block;
  if (whole == 0) return 0;
  // A transform limited to one block per call is stepped block by block; otherwise the loop runs
  // once. With 16-byte blocks and 40 bytes of data, whole is 32, step is 16 or 32, and 8 bytes
  // stay with the caller.
  const std::size_t step = transform.canTransformMultipleBlocks() ? whole : block;
  const auto outBlock = static_cast<std::size_t>(transform.outputBlockSize());
  out.resize(whole / block * outBlock);
  std::size_t written = 0;
  // The output offset follows the count the transform reports, not the room reserved, and the
  // buffer is trimmed to that total afterwards.
  for (std::size_t at = 0; at < whole; at += step)
    written += static_cast<std::size_t>(transform.transformBlock(data, static_cast<int>(at), static_cast<int>(step), out,
                                                                 static_cast<int>(written)));
  out.resize(written);
  return whole;
}
}  // namespace

// ---- write mode ----

TransformWriteStream::TransformWriteStream(std::ostream& out, BlockTransform& transform) : out_(out), transform_(transform) {}

void TransformWriteStream::put(std::span<const std::uint8_t> bytes) {
  out_.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  if (!out_) throw std::runtime_error("writing failed");
}

void TransformWriteStream::transformWholeBlocks() {
  std::vector<std::uint8_t> out;
  std::size_t used = transformBlocks(transform_, pending_, out);
  put(out);
  pending_.erase(pending_.begin(), pending_.begin() + static_cast<std::ptrdiff_t>(used));
}

void TransformWriteStream::write(std::span<const std::uint8_t> bytes) {
  if (closed_) throw std::runtime_error("writing to a closed stream");
  pending_.insert(pending_.end(), bytes.begin(), bytes.end());
  transformWholeBlocks();
}

void TransformWriteStream::close() {
  if (closed_) return;
  // Set before the final block is transformed, so if that throws, a second close() returns at once
  // instead of finishing the transform twice.
  closed_ = true;
  // Called even with nothing pending, since a transform may still have closing bytes to give, such
  // as padding.
  put(transform_.transformFinalBlock(pending_, 0, static_cast<int>(pending_.size())));
  pending_.clear();
  out_.flush();
  if (!out_) throw std::runtime_error("writing failed");
}

// ---- read mode ----

TransformReadStream::TransformReadStream(std::istream& in, BlockTransform& transform) : in_(in), transform_(transform) {}

std::vector<std::uint8_t> TransformReadStream::readToEnd() {
  std::vector<std::uint8_t> result, pending, out;
  char chunk[4096];
  while (in_) {
    in_.read(chunk, sizeof chunk);
    pending.insert(pending.end(), chunk, chunk + in_.gcount());
    std::size_t used = transformBlocks(transform_, pending, out);
    result.insert(result.end(), out.begin(), out.end());
    pending.erase(pending.begin(), pending.begin() + static_cast<std::ptrdiff_t>(used));
  }
  // A short last read sets eofbit and failbit and ends the loop normally, so only badbit counts as
  // an error.
  if (in_.bad()) throw std::runtime_error("reading failed");
  std::vector<std::uint8_t> last = transform_.transformFinalBlock(pending, 0, static_cast<int>(pending.size()));
  result.insert(result.end(), last.begin(), last.end());
  return result;
}

}  // namespace ek
