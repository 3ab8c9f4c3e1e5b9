// The scrambling transform through the stream adapter, as the save files use it.

#include <gtest/gtest.h>

#include <sstream>

#include "engine/serialization/transform_stream.h"
#include "game/persistence/xor_crypto_transform.h"

namespace {

using Bytes = std::vector<std::uint8_t>;

// Runs the bytes through a writing transform. The buffer is read only after close(), by which time
// the last bytes of an input that does not fill its last word must be out.
Bytes scramble(const Bytes& plain) {
  std::ostringstream out;
  XORCryptoTransform transform(true);
  ek::TransformWriteStream stream(out, transform);
  stream.write(plain);
  stream.close();
  std::string s = out.str();
  return Bytes(s.begin(), s.end());
}

// Uses a new transform for each call. Every word depends on the one before it, so decoding has to
// begin from the start constant and not from the end of an earlier message.
Bytes unscramble(const Bytes& stored) {
  std::istringstream in(std::string(stored.begin(), stored.end()));
  XORCryptoTransform transform(false);
  return ek::TransformReadStream(in, transform).readToEnd();
}

// Gives 0x31, 0x38, 0x3F and so on. The steady step makes neighbouring words differ, so a mix-up
// of words or bytes shows.
Bytes sample(std::size_t length) {
  Bytes b(length);
  for (std::size_t i = 0; i < length; ++i) b[i] = static_cast<std::uint8_t>(0x31 + 7 * i);
  return b;
}

TEST(XORCryptoTransform, EmptyStaysEmptyAndOneByteMeetsTheConstantsLowByte) {
  EXPECT_TRUE(scramble({}).empty());
  EXPECT_EQ(scramble({0x5A}), Bytes{static_cast<std::uint8_t>(0x5A ^ (XORCryptoTransform::kStartConstant & 0xFF))});
}

TEST(XORCryptoTransform, EveryLengthRoundTripsAndKeepsItsLength) {
  // Lengths 0 to 9 cover the empty input, one and two whole words, and leftovers of one to three
  // bytes.
  for (std::size_t length = 0; length <= 9; ++length) {
    Bytes plain = sample(length);
    Bytes stored = scramble(plain);
    EXPECT_EQ(stored.size(), length);
    EXPECT_EQ(unscramble(stored), plain) << "length " << length;
    if (length > 0) {
      EXPECT_NE(stored, plain) << "length " << length;
    }
  }
}

TEST(XORCryptoTransform, SameContentIsStoredIdentically) { EXPECT_EQ(scramble(sample(13)), scramble(sample(13))); }

TEST(XORCryptoTransform, ChangingOneWordChangesItsStoredWordAndTheNextOnly) {
  Bytes plain = sample(20);  // five words
  Bytes changed = plain;
  // Byte 9 lies in word 2, as 9 / 4 is 2.
  changed[9] ^= 0xFF;  // inside word 2
  Bytes a = scramble(plain), b = scramble(changed);
  for (std::size_t word = 0; word < 5; ++word) {
    bool differs = !std::equal(a.begin() + 4 * word, a.begin() + 4 * word + 4, b.begin() + 4 * word);
    // Word 3 changes because it is combined with plain word 2. Word 4 is combined with plain word
    // 3, which is the same in both inputs, so the change goes no further.
    EXPECT_EQ(differs, word == 2 || word == 3) << "word " << word;
  }
}

TEST(XORCryptoTransform, EachStoredWordIsItsPlainWordXorThePreviousPlainWord) {
  Bytes plain = sample(8);
  Bytes stored = scramble(plain);
  // Puts four bytes together with the lowest first. Widening each to 32 unsigned bits keeps the
  // shift by 24 out of the sign bit of an int.
  auto word = [](const Bytes& b, std::size_t k) {
    return std::uint32_t{b[4 * k]} | std::uint32_t{b[4 * k + 1]} << 8 | std::uint32_t{b[4 * k + 2]} << 16 |
           std::uint32_t{b[4 * k + 3]} << 24;
  };
  EXPECT_EQ(word(stored, 0), word(plain, 0) ^ XORCryptoTransform::kStartConstant);
  EXPECT_EQ(word(stored, 1), word(plain, 1) ^ word(plain, 0));
}

}  // namespace
