/*
 * Replaces files and folders so that the new content is prepared beside the target under a
 * temporary name and then moved into place by renaming. A file goes through a writer object:
 * construct it, write, then commit; without a commit its destructor discards the temporary file. A
 * folder is filled by a callback and then swapped in. The temporary names carry the writer's
 * process id, which lets the cleanup tell leftovers of dead processes from work still going on.
 */
#include "engine/serialization/atomic_file.h"

#include <fcntl.h>
#include <signal.h>
#include <stdio.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstring>
#include <stdexcept>
#include <system_error>
#include <vector>

namespace ek {

namespace {

namespace fs = std::filesystem;

// Leftovers are recognised by name: "<file>.tmp-<pid>-<n>" for a file being replaced, and
// ".<folder>.new-<pid>" / ".<folder>.old-<pid>" beside a folder being replaced.
constexpr std::string_view kTemporaryMark = ".tmp-";
constexpr std::string_view kNewFolderMark = ".new-";
constexpr std::string_view kOldFolderMark = ".old-";

// The name stays in the target's folder because a rename cannot cross file systems. The process id
// separates programs and the atomic counter separates writers within one, as in
// "save.json.tmp-4321-0".
fs::path temporaryNameFor(const fs::path& target) {
  static std::atomic<unsigned> counter{0};
  fs::path name = target;
  name += std::string(kTemporaryMark) + std::to_string(::getpid()) + "-" + std::to_string(counter++);
  return name;
}

// For example, "data/pack" with the new mark becomes "data/.pack.new-4321". There is no counter,
// so one process must not replace the same folder twice at once.
fs::path besideFolder(const fs::path& folder, std::string_view mark) {
  return folder.parent_path() / ("." + folder.filename().string() + std::string(mark) + std::to_string(::getpid()));
}

/// Flushes a file (or folder) to the disk.
bool syncToDisk(const std::filesystem::path& path, int flags) {
  int fd = ::open(path.c_str(), flags);
  if (fd < 0) return false;
  bool ok = ::fsync(fd) == 0;
  ::close(fd);
  return ok;
}

[[noreturn]] void fail(const std::filesystem::path& target, const std::string& what) {
  throw std::runtime_error("could not write " + target.string() + ": " + what);
}

// The process id written into a leftover's name after `mark`, or -1.
long writerOf(const std::string& name, std::string_view mark) {
  // Searches from the end, so a mark inside the original name does not mislead it.
  // "save.json.tmp-4321-0" gives 4321, as the digits stop at the '-'.
  std::size_t at = name.rfind(mark);
  if (at == std::string::npos) return -1;
  std::size_t start = at + mark.size(), end = start;
  while (end < name.size() && name[end] >= '0' && name[end] <= '9') ++end;
  // Nine digits at most keep the number in range for stol and for the later cast to pid_t.
  if (end == start || end - start > 9) return -1;
  return std::stol(name.substr(start, end - start));
}

// Signal 0 delivers nothing and only tests whether the process exists; EPERM means that it does
// but belongs to another user. A reused id also counts as alive, so its leftover is kept.
bool stillWriting(long pid) { return pid == ::getpid() || ::kill(static_cast<pid_t>(pid), 0) == 0 || errno == EPERM; }

// ".<name><mark><pid>" of a dead process: the folder it stands beside, else empty.
fs::path replacedFolderOf(const fs::directory_entry& entry, std::string_view mark) {
  std::string name = entry.path().filename().string();
  long pid = writerOf(name, mark);
  if (name.size() < 2 || name[0] != '.' || pid < 0 || stillWriting(pid)) return {};
  // Cuts the leading dot and everything from the mark on: ".pack.old-4321" becomes "pack".
  std::string base = name.substr(1, name.rfind(mark) - 1);
  if (base.empty()) return {};
  return entry.path().parent_path() / base;
}

int removeTemporaryFiles(const fs::path& folder) {
  int removed = 0;
  std::error_code ec;
  // A folder that cannot be opened sets ec, so the loop is skipped and the count stays 0.
  for (auto it = fs::directory_iterator(folder, ec); !ec && it != fs::directory_iterator(); it.increment(ec)) {
    std::string name = it->path().filename().string();
    long pid = writerOf(name, kTemporaryMark);
    std::error_code ignored;
    if (pid >= 0 && it->is_regular_file(ignored) && !stillWriting(pid) && fs::remove(it->path(), ignored)) ++removed;
  }
  return removed;
}

}  // namespace

AtomicFileWriter::AtomicFileWriter(std::filesystem::path target)
    : target_(std::move(target)), temporary_(temporaryNameFor(target_)) {
  out_.open(temporary_, std::ios::binary | std::ios::trunc);
  if (!out_) fail(target_, std::strerror(errno));
}

AtomicFileWriter::~AtomicFileWriter() {
  // After a commit the temporary name has been renamed away; otherwise the unfinished file is
  // closed and removed, and the target keeps its old content.
  if (committed_) return;
  out_.close();
  std::error_code ignored;
  std::filesystem::remove(temporary_, ignored);
}

void AtomicFileWriter::commit() {
  out_.flush();
  bool written = static_cast<bool>(out_);
  out_.close();
  if (!written || out_.fail()) fail(target_, "the new content could not be written (disk full?)");
  // The content must reach the disk before the rename; otherwise a power loss could leave the
  // target's name on an incomplete file.
  if (!syncToDisk(temporary_, O_RDONLY)) fail(target_, std::string("flushing failed: ") + std::strerror(errno));
  std::error_code ec;
  std::filesystem::rename(temporary_, target_, ec);
  if (ec) fail(target_, ec.message());
  // Set only after the rename succeeded, so every failure above leaves the temporary file to the
  // destructor.
  committed_ = true;
  // The rename itself is durable once the folder is flushed; the new content is in place
  // either way, so a failure here is not reported.
  syncToDisk(target_.parent_path().empty() ? "." : target_.parent_path(), O_RDONLY | O_DIRECTORY);
}

}  // namespace ek

namespace ek {

// The callback receives an empty folder and must write only there. If it throws a std::exception,
// the new folder is removed, the error is rethrown as a std::runtime_error and the existing folder
// stays as it was.
void replaceFolder(const fs::path& folder, const std::function<void(const fs::path&)>& fill) {
  const fs::path fresh = besideFolder(folder, kNewFolderMark);
  auto failWith = [&](const std::string& what) {
    std::error_code ignored;
    fs::remove_all(fresh, ignored);
    throw std::runtime_error("could not replace " + folder.string() + ": " + what);
  };
  std::error_code ec;
  fs::create_directories(folder.parent_path(), ec);
  // Clears what an earlier attempt under the same process id may have left, because
  // create_directory returns false for a folder that already exists.
  fs::remove_all(fresh, ec);
  if (!fs::create_directory(fresh, ec)) failWith("the new folder cannot be made: " + ec.message());
  try {
    fill(fresh);
  } catch (const std::exception& e) {
    failWith(e.what());
  }
  if (!syncToDisk(fresh, O_RDONLY | O_DIRECTORY)) failWith(std::string("flushing failed: ") + std::strerror(errno));

  // With nothing to replace, a plain rename is enough.
  if (!fs::exists(folder, ec)) {
    fs::rename(fresh, folder, ec);
    if (ec) failWith(ec.message());
  } else if (::renameat2(AT_FDCWD, fresh.c_str(), AT_FDCWD, folder.c_str(), RENAME_EXCHANGE) == 0) {
    fs::remove_all(fresh, ec);  // it holds the old folder now
  } else if (errno == EINVAL || errno == ENOSYS || errno == EOPNOTSUPP) {
    // No swap on this file system: two renames. A crash between them leaves the old folder
    // beside a missing one; removeInterruptedWrites puts it back.
    const fs::path old = besideFolder(folder, kOldFolderMark);
    fs::remove_all(old, ec);
    fs::rename(folder, old, ec);
    // At this point the original is still in place, so only the new folder has to be discarded.
    if (ec) failWith(ec.message());
    fs::rename(fresh, folder, ec);
    if (ec) {
      std::error_code ignored;
      // The original was already moved aside, so it goes back before the error is reported.
      fs::rename(old, folder, ignored);
      failWith(ec.message());
    }
    fs::remove_all(old, ec);
  } else {
    failWith(std::strerror(errno));
  }
  syncToDisk(folder.parent_path().empty() ? "." : folder.parent_path(), O_RDONLY | O_DIRECTORY);
}

// Returns how many leftovers it dealt with. Folders of running processes are passed over,
// including those of this one.
int removeInterruptedWrites(const fs::path& folder) {
  int tidied = removeTemporaryFiles(folder);
  std::error_code ec;
  // The folders are listed first, because renaming and deleting entries while a directory is being
  // iterated can make it skip or repeat some.
  std::vector<fs::directory_entry> entries;
  for (auto it = fs::directory_iterator(folder, ec); !ec && it != fs::directory_iterator(); it.increment(ec))
    if (std::error_code e; it->is_directory(e)) entries.push_back(*it);
  // An old folder whose replacement never arrived goes back first; then the rest goes.
  for (const fs::directory_entry& entry : entries) {
    fs::path original = replacedFolderOf(entry, kOldFolderMark);
    if (original.empty()) continue;
    std::error_code e;
    // If the original is missing, the crash came between the two renames and the old copy is the
    // only complete one. If it exists, the replacement arrived and the old copy can go.
    if (!fs::exists(original, e)) fs::rename(entry.path(), original, e);
    else fs::remove_all(entry.path(), e);
    ++tidied;
  }
  for (const fs::directory_entry& entry : entries) {
    std::error_code e;
    // Such a folder holds either an unfinished replacement or, after a swap, the old content, so
    // it is not needed in either case.
    if (!replacedFolderOf(entry, kNewFolderMark).empty() && fs::remove_all(entry.path(), e) > 0) ++tidied;
  }
  // Reads the folder afresh, so folders put back above are covered too. It goes one level down and
  // skips names that start with a dot.
  for (auto it = fs::directory_iterator(folder, ec); !ec && it != fs::directory_iterator(); it.increment(ec))
    if (std::error_code e; it->is_directory(e) && it->path().filename().string().front() != '.') tidied += removeTemporaryFiles(it->path());
  return tidied;
}

}  // namespace ek
