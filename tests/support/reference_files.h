#pragma once
// The reference save files kept in tests/data/nrbf (listed with their sizes in its
// MANIFEST.json). A file that is not there stops the test with its path named, so a broken
// checkout never passes as a comparison with an empty file.

#include <filesystem>
#include <stdexcept>
#include <vector>

#include "support/bytes.h"

namespace ektest {

inline std::filesystem::path referenceDir() { return std::filesystem::path(EK_SOURCE_DIR) / "tests" / "data" / "nrbf"; }

inline std::vector<std::uint8_t> referenceBytes(const std::filesystem::path& file) {
  const std::filesystem::path path = referenceDir() / file;
  std::error_code ec;
  if (!std::filesystem::is_regular_file(path, ec))
    throw std::runtime_error("reference file missing: " + path.string());
  return readBytes(path);
}

}  // namespace ektest
