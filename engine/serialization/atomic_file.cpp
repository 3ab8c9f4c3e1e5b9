#include "engine/serialization/atomic_file.h"

#include <fcntl.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstring>
#include <stdexcept>
#include <system_error>

namespace ek {

namespace {

std::filesystem::path temporaryNameFor(const std::filesystem::path& target) {
  static std::atomic<unsigned> counter{0};
  std::filesystem::path name = target;
  name += ".tmp-" + std::to_string(::getpid()) + "-" + std::to_string(counter++);
  return name;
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

}  // namespace

AtomicFileWriter::AtomicFileWriter(std::filesystem::path target)
    : target_(std::move(target)), temporary_(temporaryNameFor(target_)) {
  out_.open(temporary_, std::ios::binary | std::ios::trunc);
  if (!out_) fail(target_, std::strerror(errno));
}

AtomicFileWriter::~AtomicFileWriter() {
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
  if (!syncToDisk(temporary_, O_RDONLY)) fail(target_, std::string("flushing failed: ") + std::strerror(errno));
  std::error_code ec;
  std::filesystem::rename(temporary_, target_, ec);
  if (ec) fail(target_, ec.message());
  committed_ = true;
  // The rename itself is durable once the folder is flushed; the new content is in place
  // either way, so a failure here is not reported.
  syncToDisk(target_.parent_path().empty() ? "." : target_.parent_path(), O_RDONLY | O_DIRECTORY);
}

}  // namespace ek
