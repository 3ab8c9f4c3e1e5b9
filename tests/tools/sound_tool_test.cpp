// emberkeep-sfx and emberkeep-art as people run them: the shipped sound files are exactly
// what the tool makes from the repository's data, the contact sheet is drawn, and bad data
// is named with its file and line.

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <iterator>

#include "support/picture.h"
#include "support/world_fixture.h"

namespace fs = std::filesystem;

namespace {

// Runs the built sound and art tools through the shell, with a temporary folder for their output
// and for made-up bad data. The run method returns the exit status and keeps the tool's standard
// error in err, which the tests search for the expected message. Good data comes from the
// repository's data folder, and the sounds built from it must equal the files stored there.
class ArtAndSoundToolTest : public ::testing::Test {
 protected:
  ArtAndSoundToolTest() {
    dir = fs::temp_directory_path() / ("emberkeep-media-" + std::to_string(::getpid()) + "-" +
                                       ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(dir);
    fs::create_directories(dir);
  }
  ~ArtAndSoundToolTest() override { fs::remove_all(dir); }

  /// Runs a tool; returns its exit status, with its standard error in `err`.
  int run(const std::string& tool, const std::string& args) {
    fs::path exe = fs::path(EK_BINARY_DIR) / tool;
    EXPECT_TRUE(fs::exists(exe)) << exe << " is not built";
    std::string cmd = exe.string() + " " + args + " >" + (dir / "out.txt").string() + " 2>" + (dir / "err.txt").string();
    int status = std::system(cmd.c_str());
    std::ifstream in(dir / "err.txt");
    // Replaces the text of the previous run, so err must be checked before the next call.
    err.assign(std::istreambuf_iterator<char>(in), {});
    // A tool ended by a signal gives -1, which no normal exit status equals, so a crash is not
    // taken for the expected 1.
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  }
  static std::string bytes(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
  }

  fs::path dir;
  std::string err;
};

TEST_F(ArtAndSoundToolTest, TheShippedSoundsAreWhatTheToolMakesFromTheData) {
  fs::path data = ektest::sourceDir() / "data";
  ASSERT_EQ(run("emberkeep-sfx", "--data " + data.string() + " build --out " + dir.string()), 0) << err;
  int files = 0;
  for (const auto& entry : fs::recursive_directory_iterator(dir)) {
    // Also skips out.txt and err.txt, which run keeps in this same folder.
    if (entry.path().extension() != ".wav") continue;
    fs::path shipped = data / fs::relative(entry.path(), dir);
    SCOPED_TRACE(shipped.string());
    ASSERT_TRUE(fs::exists(shipped)) << "made but not shipped";
    // Compared inside EXPECT_TRUE so that a mismatch does not print two whole binary files.
    EXPECT_TRUE(bytes(entry.path()) == bytes(shipped)) << "the shipped file differs: run emberkeep-sfx build";
    ++files;
  }
  // Keeps the test from passing when the tool succeeds but builds few or no files.
  EXPECT_GE(files, 30);
}

TEST_F(ArtAndSoundToolTest, BadSoundDataNamesTheEffectAndWritesNothingOutside) {
  fs::create_directories(dir / "data" / "sounds");
  fs::create_directories(dir / "data" / "music");
  struct Case {
    const char* effects;
    const char* expected;
  } cases[] = {
      {R"({"effects": {"../escape.wav": {"layers": [{}]}}})", "must be a relative .wav path"},
      {R"({"effects": {"a.wav": {"layers": [{"wave": "organ"}]}}})", "unknown wave \"organ\""},
      {R"({"effects": {"a.wav": {"layers": []}}})", "needs a list of \"layers\""},
      {R"({"effects": {"a.wav": {"layers": [{"freq": -5}]}}})", "freq must be above 0"},
      {R"({"effects": )", "effects.json"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.effects);
    std::ofstream(dir / "data" / "sounds" / "effects.json") << c.effects;
    // The output goes to the out subfolder, so "../escape.wav" would land directly in dir, where
    // the check after the loop looks for it.
    EXPECT_EQ(run("emberkeep-sfx", "--data " + (dir / "data").string() + " build --out " + (dir / "out").string()), 1);
    EXPECT_NE(err.find(c.expected), std::string::npos) << err;
  }
  EXPECT_FALSE(fs::exists(dir / "escape.wav"));
}

TEST_F(ArtAndSoundToolTest, TheContactSheetShowsEveryLookAndABadLookIsNamed) {
  fs::path sheet = dir / "sheet.png";
  ASSERT_EQ(run("emberkeep-art", "--data " + (ektest::sourceDir() / "data").string() + " sheet " + sheet.string()), 0) << err;
  ektest::Picture picture(sheet);
  // Must come before height(), which reads the surface without checking that the image loaded.
  ASSERT_TRUE(picture.ok());
  EXPECT_GT(picture.height(), 1000);

  fs::create_directories(dir / "bad" / "art");
  // The row "rq" is the sixth line of this text and the palette defines only r, hence the 6 and
  // the 'q' in the expected message.
  std::ofstream(dir / "bad" / "art" / "Broken.look") << "size 4 4\npalette\nr #ff0000\nend\nframe a\nrq\nend\n";
  EXPECT_EQ(run("emberkeep-art", "--data " + (dir / "bad").string() + " check"), 1);
  EXPECT_NE(err.find("art/Broken.look:6: letter 'q' is not in the palette"), std::string::npos) << err;
}

}  // namespace
