/*
 * Scrambles and unscrambles bytes by exclusive-or against a chaining word, which `previous`
 * carries from one call to the next. TransformBlock takes whole words and TransformFinalBlock
 * takes the rest with up to three odd bytes, so calls must follow the order of the data. Both
 * check their ranges before touching any data, so a refused range leaves the chain where it was.
 */
#include "game/persistence/xor_crypto_transform.h"

#include <stdexcept>

namespace {

std::uint32_t loadWord(const std::uint8_t* p) {
  return std::uint32_t{p[0]} | std::uint32_t{p[1]} << 8 | std::uint32_t{p[2]} << 16 | std::uint32_t{p[3]} << 24;
}
void storeWord(std::uint32_t w, std::uint8_t* p) {
  for (int i = 0; i < 4; ++i) p[i] = static_cast<std::uint8_t>(w >> (8 * i));
}
void checkRange(std::size_t size, int offset, int count) {
  // The signs are tested before the casts, since a negative int would turn into a huge size_t.
  if (offset < 0 || count < 0 || static_cast<std::size_t>(offset) + static_cast<std::size_t>(count) > size)
    throw std::out_of_range("transform range outside the buffer");
}

}  // namespace

std::uint32_t XORCryptoTransform::transformWord(std::uint32_t word) {
  // With `previous` 5, plain 3 scrambles to 6; unscrambling 6 against 5 gives 3 back, and both
  // directions go on with 3.
  std::uint32_t out = word ^ previous;
  // The chain always continues from the plain word: the input when scrambling, the output
  // when unscrambling.
  previous = encrypting ? word : out;
  return out;
}

int XORCryptoTransform::TransformBlock(std::span<const std::uint8_t> inputBuffer, int inputOffset, int inputCount,
                                       std::span<std::uint8_t> outputBuffer, int outputOffset) {
  if (inputCount % InputBlockSize != 0) throw std::invalid_argument("TransformBlock takes whole words");
  checkRange(inputBuffer.size(), inputOffset, inputCount);
  checkRange(outputBuffer.size(), outputOffset, inputCount);
  for (int k = 0; k < inputCount; k += 4)
    storeWord(transformWord(loadWord(&inputBuffer[inputOffset + k])), &outputBuffer[outputOffset + k]);
  return inputCount;
}

std::vector<std::uint8_t> XORCryptoTransform::TransformFinalBlock(std::span<const std::uint8_t> inputBuffer, int inputOffset,
                                                                  int inputCount) {
  checkRange(inputBuffer.size(), inputOffset, inputCount);
  std::vector<std::uint8_t> out(static_cast<std::size_t>(inputCount));
  int whole = inputCount / 4 * 4;
  TransformBlock(inputBuffer, inputOffset, whole, out, 0);
  // With inputCount 7, `whole` is 4 and bytes 4 to 6 meet bits 0–7, 8–15 and 16–23 of `previous`.
  for (int i = whole; i < inputCount; ++i)
    out[i] = static_cast<std::uint8_t>(inputBuffer[inputOffset + i] ^ (previous >> (8 * (i - whole))));
  return out;
}
