// The stream adapter hands a block transform whole blocks as bytes arrive and only the last
// partial block to the final-block call.

#include <gtest/gtest.h>

#include <sstream>

#include "engine/serialization/transform_stream.h"

namespace {

/// Adds 1 to every byte and records the calls it gets.
class CountingTransform : public ek::BlockTransform {
 public:
  std::vector<int> blockCalls;
  std::vector<int> finalCalls;

  int inputBlockSize() const override { return 4; }
  int outputBlockSize() const override { return 4; }
  // Saying yes here lets the stream pass several blocks in one call, so the tests check for
  // multiples of 4 rather than exactly 4.
  bool canTransformMultipleBlocks() const override { return true; }
  bool canReuseTransform() const override { return true; }
  int transformBlock(std::span<const std::uint8_t> in, int inOffset, int count, std::span<std::uint8_t> out,
                     int outOffset) override {
    blockCalls.push_back(count);
    for (int i = 0; i < count; ++i) out[outOffset + i] = static_cast<std::uint8_t>(in[inOffset + i] + 1);
    return count;
  }
  std::vector<std::uint8_t> transformFinalBlock(std::span<const std::uint8_t> in, int offset, int count) override {
    // Recorded even when count is 0, so a needless empty final call would show up as an additional
    // entry.
    finalCalls.push_back(count);
    std::vector<std::uint8_t> out;
    for (int i = 0; i < count; ++i) out.push_back(static_cast<std::uint8_t>(in[offset + i] + 1));
    return out;
  }
};

TEST(TransformStream, WritesInAnyChunksReachTheTransformAsWholeBlocksThenTheRest) {
  std::ostringstream out;
  CountingTransform transform;
  ek::TransformWriteStream stream(out, transform);
  const std::vector<std::uint8_t> data = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11};
  // The cuts of 1, 2, 6 and 2 bytes miss the block edges: 3 bytes wait after the second write, 9
  // have arrived after the third, and 11 make two blocks plus 3.
  stream.write(std::span(data).subspan(0, 1));
  stream.write(std::span(data).subspan(1, 2));
  stream.write(std::span(data).subspan(3, 6));
  stream.write(std::span(data).subspan(9, 2));
  stream.close();
  for (int count : transform.blockCalls) EXPECT_EQ(count % 4, 0);
  EXPECT_EQ(transform.finalCalls, std::vector<int>{3});
  // Each byte appears once, in order and raised by 1, so no held byte is lost or sent twice.
  EXPECT_EQ(out.str(), std::string({2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}));
  // A closed stream refuses further data, since its final block has already gone out.
  EXPECT_THROW(stream.write(data), std::runtime_error);
}

TEST(TransformStream, ReadingLongInputKeepsBlocksWhole) {
  // 10003 is 2500 blocks of 4 plus 3, which gives the final call its 3 bytes.
  std::string input(10003, 'a');
  std::istringstream in(input);
  CountingTransform transform;
  auto result = ek::TransformReadStream(in, transform).readToEnd();
  ASSERT_EQ(result.size(), input.size());
  EXPECT_EQ(result.front(), 'b');
  for (int count : transform.blockCalls) EXPECT_EQ(count % 4, 0);
  EXPECT_EQ(transform.finalCalls, std::vector<int>{3});
}

}  // namespace
