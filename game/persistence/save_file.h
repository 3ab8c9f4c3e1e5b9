#pragma once
// Reading and writing one value file: the object graph through the MS-NRBF serialiser,
// optionally through the scrambling transform, and atomically onto the disk (a failed write
// leaves the previous file as it was).

#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <stdexcept>
#include <vector>

#include "engine/serialization/nrbf_schema.h"
#include "game/persistence/saved_object.h"

/// A value file that cannot be read or written; what() names the file and the problem.
class SaveFileError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

enum class Scrambling { Scrambled, Plain };

/// The largest value file the game reads. Real ones hold a few kilobytes; anything far
/// larger is not a save of this game, and reading it whole would cost its size in memory.
inline constexpr std::uintmax_t kMaxSaveFileBytes = 1u << 20;

/// The file's content, unscrambled when it is scrambled. Throws SaveFileError, also for a
/// file larger than kMaxSaveFileBytes (which is left where it is).
std::vector<std::uint8_t> readSaveBytes(const std::filesystem::path& file, Scrambling scrambling);
/// Replaces the file with `bytes` (scrambled when asked) through a temporary file and a
/// rename. Throws SaveFileError; the previous file is untouched then.
void writeSaveBytes(const std::filesystem::path& file, std::span<const std::uint8_t> bytes, Scrambling scrambling);

/// The object the file holds; nullopt when the file does not exist. Throws SaveFileError
/// when it cannot be read or holds anything the schema does not allow.
std::optional<SavedObject> readSavedObject(const std::filesystem::path& file, const ek::nrbf::Schema& schema,
                                           Scrambling scrambling);
/// Serialises `object` into the file (see writeSaveBytes). Throws SaveFileError.
void writeSavedObject(const std::filesystem::path& file, const SavedObject& object, const ek::nrbf::Schema& schema,
                      Scrambling scrambling);
