// Replacing a whole folder in one step, and tidying what a crash left behind: temporary
// files go, and a folder replacement caught half way is finished or undone.

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>
#include <set>

#include "engine/serialization/atomic_file.h"

namespace fs = std::filesystem;

namespace {

class AtomicFolderTest : public ::testing::Test {
 protected:
  AtomicFolderTest() {
    fs::remove_all(root);
    fs::create_directories(root);
  }
  ~AtomicFolderTest() override { fs::remove_all(root); }
  void put(const fs::path& file, const std::string& text) {
    fs::create_directories((root / file).parent_path());
    std::ofstream(root / file) << text;
  }
  std::string text(const fs::path& file) {
    std::ifstream in(root / file);
    return std::string(std::istreambuf_iterator<char>(in), {});
  }
  std::set<std::string> names() {
    std::set<std::string> out;
    for (const auto& e : fs::recursive_directory_iterator(root)) out.insert(e.path().lexically_relative(root).generic_string());
    return out;
  }
  /// The id of a process that has ended.
  static std::string deadPid() {
    pid_t child = ::fork();
    if (child == 0) ::_exit(0);
    ::waitpid(child, nullptr, 0);
    return std::to_string(child);
  }
  fs::path root = fs::temp_directory_path() / ("emberkeep-atomic-" + std::to_string(::getpid()));
};

TEST_F(AtomicFolderTest, TheNewFolderReplacesTheOldWholeAndAFailedFillChangesNothing) {
  put("Slot/old.dat", "old");
  ek::replaceFolder(root / "Slot", [](const fs::path& fresh) { std::ofstream(fresh / "new.dat") << "new"; });
  EXPECT_EQ(names(), (std::set<std::string>{"Slot", "Slot/new.dat"}));
  EXPECT_EQ(text("Slot/new.dat"), "new");

  EXPECT_THROW(ek::replaceFolder(root / "Slot",
                                 [](const fs::path& fresh) {
                                   std::ofstream(fresh / "half.dat") << "half";
                                   throw std::runtime_error("disk full");
                                 }),
               std::runtime_error);
  EXPECT_EQ(names(), (std::set<std::string>{"Slot", "Slot/new.dat"})) << "the old folder stands, nothing is left over";

  ek::replaceFolder(root / "Fresh", [](const fs::path& fresh) { std::ofstream(fresh / "a.dat") << "a"; });
  EXPECT_EQ(text("Fresh/a.dat"), "a") << "a folder that did not exist is made";
}

TEST_F(AtomicFolderTest, LeftoversOfDeadWritersAreTidiedAndLiveOnesKept) {
  const std::string dead = deadPid(), live = std::to_string(::getppid());
  put("Slot0/000104.dat", "level");
  put("Slot0/000104.dat.tmp-" + dead + "-0", "torn");
  put("Slot0/000104.dat.tmp-" + live + "-0", "someone is writing this");
  put("root.dat.tmp-" + dead + "-7", "torn");
  // Caught between its two renames: the old folder aside, the new one not yet in place.
  put(".Slot1.old-" + dead + "/000104.dat", "previous");
  put(".Slot1.new-" + dead + "/000104.dat", "next");
  // Caught after the swap: the new folder in place, the old one not yet removed.
  put("Slot2/000104.dat", "next");
  put(".Slot2.new-" + dead + "/000104.dat", "previous");
  // A replacement still going on in a live process.
  put(".Slot0.new-" + live + "/000104.dat", "in progress");

  EXPECT_EQ(ek::removeInterruptedWrites(root), 5);
  EXPECT_EQ(names(), (std::set<std::string>{"Slot0", "Slot0/000104.dat", "Slot0/000104.dat.tmp-" + live + "-0", "Slot1",
                                            "Slot1/000104.dat", "Slot2", "Slot2/000104.dat", ".Slot0.new-" + live,
                                            ".Slot0.new-" + live + "/000104.dat"}));
  EXPECT_EQ(text("Slot1/000104.dat"), "previous") << "the replacement that never arrived is undone";
  EXPECT_EQ(text("Slot2/000104.dat"), "next");
  EXPECT_EQ(ek::removeInterruptedWrites(root), 0) << "nothing more to tidy";
  EXPECT_EQ(ek::removeInterruptedWrites(root / "missing"), 0);
}

}  // namespace
