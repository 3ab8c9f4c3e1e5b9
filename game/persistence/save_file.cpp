/*
 * Moves one saved object between memory and disk. Loading checks the size, reads and if asked
 * unscrambles the bytes, then parses them against the schema; saving runs backwards and has the
 * finished bytes in hand before any file is opened. Failures that the engine layers throw as
 * std::runtime_error or NrbfError leave as SaveFileError with the path in front.
 */
#include "game/persistence/save_file.h"

#include <fstream>

#include "engine/serialization/atomic_file.h"
#include "engine/serialization/nrbf_error.h"
#include "engine/serialization/nrbf_reader.h"
#include "engine/serialization/nrbf_writer.h"
#include "engine/serialization/transform_stream.h"
#include "game/persistence/xor_crypto_transform.h"

namespace {
[[noreturn]] void fail(const std::filesystem::path& file, const std::string& problem) {
  throw SaveFileError(file.string() + ": " + problem);
}
}  // namespace

std::vector<std::uint8_t> readSaveBytes(const std::filesystem::path& file, Scrambling scrambling) {
  std::error_code ec;
  std::uintmax_t size = std::filesystem::file_size(file, ec);
  // A size that cannot be queried is no error yet; the attempt to open the file decides. The limit
  // itself passes: 1048576 bytes are read, 1048577 are refused.
  if (!ec && size > kMaxSaveFileBytes)
    fail(file, "is " + std::to_string(size) + " bytes, larger than any save file (at most " + std::to_string(kMaxSaveFileBytes) +
                   "); it is not read");
  std::ifstream in(file, std::ios::binary);
  if (!in) fail(file, "cannot be opened");
  try {
    if (scrambling == Scrambling::Plain) return std::vector<std::uint8_t>(std::istreambuf_iterator<char>(in), {});
    XORCryptoTransform transform(false);
    return ek::TransformReadStream(in, transform).readToEnd();
  } catch (const std::runtime_error& e) {
    fail(file, e.what());
  }
}

void writeSaveBytes(const std::filesystem::path& file, std::span<const std::uint8_t> bytes, Scrambling scrambling) {
  try {
    ek::AtomicFileWriter writer(file);
    if (scrambling == Scrambling::Plain) {
      writer.stream().write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    } else {
      XORCryptoTransform transform(true);
      ek::TransformWriteStream stream(writer.stream(), transform);
      stream.write(bytes);
      // Closed before commit(), so that the scrambled data is complete in the writer's stream when
      // the file is put in place.
      stream.close();
    }
    writer.commit();
  } catch (const SaveFileError&) {
    // SaveFileError is itself a std::runtime_error; without this clause the next one would put the
    // path in front a second time.
    throw;
  } catch (const std::runtime_error& e) {
    fail(file, e.what());
  }
}

std::optional<SavedObject> readSavedObject(const std::filesystem::path& file, const ek::nrbf::Schema& schema,
                                           Scrambling scrambling) {
  std::error_code ec;
  // With the error code this call does not throw, so a folder of that name or a failed query also
  // counts as "nothing saved".
  if (!std::filesystem::is_regular_file(file, ec)) return std::nullopt;
  std::vector<std::uint8_t> bytes = readSaveBytes(file, scrambling);
  try {
    return SavedObject(ek::nrbf::toTree(ek::nrbf::readNrbf(bytes, schema), schema));
  } catch (const ek::nrbf::NrbfError& e) {
    fail(file, e.what());
  }
}

void writeSavedObject(const std::filesystem::path& file, const SavedObject& object, const ek::nrbf::Schema& schema,
                      Scrambling scrambling) {
  std::vector<std::uint8_t> bytes;
  try {
    bytes = ek::nrbf::writeNrbf(ek::nrbf::layOut(object.tree(), schema), schema);
  } catch (const ek::nrbf::NrbfError& e) {
    fail(file, e.what());
  }
  writeSaveBytes(file, bytes, scrambling);
}
