#pragma once
/// Replacing a file so that it always holds either its old content or the whole new one:
/// the new bytes go to a temporary file in the same folder, are flushed to the disk, and the
/// temporary is renamed over the target. A crash, a full disk or a failed write therefore
/// never leaves a truncated file behind, and the failure still reaches the caller.

#include <filesystem>
#include <fstream>
#include <functional>

namespace ek {

class AtomicFileWriter {
 public:
  /// Opens a new temporary file next to `target` (the folder must exist). Throws
  /// std::runtime_error naming the file when it cannot be created.
  explicit AtomicFileWriter(std::filesystem::path target);
  /// Removes the temporary file when commit() did not run (or failed).
  ~AtomicFileWriter();
  AtomicFileWriter(const AtomicFileWriter&) = delete;
  AtomicFileWriter& operator=(const AtomicFileWriter&) = delete;

  /// The stream the new content goes to; valid until commit().
  std::ostream& stream() { return out_; }
  /// Closes and flushes the temporary to the disk, then renames it over the target. Throws
  /// std::runtime_error naming the file on any failure; the target is untouched then.
  void commit();

  const std::filesystem::path& target() const { return target_; }

 private:
  std::filesystem::path target_;
  std::filesystem::path temporary_;
  std::ofstream out_;
  bool committed_ = false;
};

/// Replaces the folder `folder` (made when missing) with a new one that `fill` writes into
/// the empty folder it is given, in one step: a crash at any moment leaves either the old
/// folder whole or the new one whole. Throws std::runtime_error naming the folder when it
/// fails (also when `fill` throws); the old folder is untouched then.
void replaceFolder(const std::filesystem::path& folder, const std::function<void(const std::filesystem::path&)>& fill);

/// Tidies what writes interrupted by a crash left in `folder` and the folders directly in
/// it: temporary files are removed, and a folder replacement is finished or undone so that
/// the old or the new folder stands whole. What a running process is writing is left alone.
/// Returns how many leftovers were tidied; never throws.
int removeInterruptedWrites(const std::filesystem::path& folder);

}  // namespace ek
