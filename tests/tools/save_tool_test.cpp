// emberkeep-save as its users run it: dump then write gives every accepted file back byte
// for byte, set writes typed values the game reads, and bad input changes nothing.

#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>

#include "engine/serialization/nrbf_reader.h"
#include "engine/serialization/nrbf_writer.h"
#include "game/persistence/save_file.h"
#include "game/persistence/save_schema.h"
#include "support/bytes.h"
#include "support/reference_files.h"
#include "support/world_fixture.h"

namespace fs = std::filesystem;

namespace {

// Runs the built save tool as a child process in a temporary folder of its own and judges it by
// its exit status, its output and the files it leaves. The folder is also the tool's save
// directory, so a file a test puts there is named to the tool by its bare name. Round trips feed
// the text one run dumped to the next run as standard input, then compare bytes. Other tests read
// a written value back through the game's own loader, or check that refused input left the folder
// as it was.
class SaveToolTest : public ::testing::Test {
 protected:
  SaveToolTest() {
    // The process id and test name keep tests that run at the same time apart. Process ids get
    // reused, so whatever an earlier run left under the same name is removed first.
    dir = fs::temp_directory_path() / ("emberkeep-tool-" + std::to_string(::getpid()) + "-" +
                                       ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(dir);
    fs::create_directories(dir);
  }
  ~SaveToolTest() override { fs::remove_all(dir); }

  struct Result {
    int status;
    std::string out;
    std::string err;
  };
  /// Runs the tool with `args` (and `input` on standard input).
  Result run(const std::string& args, const std::string& input = "") {
    const fs::path tool = fs::path(EK_BINARY_DIR) / "emberkeep-save";
    // EXPECT rather than ASSERT, because a fatal assertion returns without a value and would not
    // compile in a function that returns a Result.
    EXPECT_TRUE(fs::exists(tool)) << tool << " is not built";
    // The temporary stream closes at the end of this statement, so the text is on disk before the
    // shell opens it. With empty input the file is still created, and the tool meets end of file
    // at once.
    std::ofstream(dir / "stdin.txt") << input;
    // The paths are quoted, but args is not: the shell splits it, so "dump plain.bin --plain"
    // arrives as three arguments.
    std::string command = "'" + tool.string() + "' --save-dir '" + dir.string() + "' " + args + " < '" +
                          (dir / "stdin.txt").string() + "' > '" + (dir / "stdout.txt").string() + "' 2> '" +
                          (dir / "stderr.txt").string() + "'";
    int status = std::system(command.c_str());
    auto slurp = [](const fs::path& p) {
      std::ifstream in(p);
      return std::string(std::istreambuf_iterator<char>(in), {});
    };
    return {WEXITSTATUS(status), slurp(dir / "stdout.txt"), slurp(dir / "stderr.txt")};
  }
  std::vector<std::uint8_t> fixture(const char* name) { return ektest::referenceBytes(name); }

  fs::path dir;
};

TEST_F(SaveToolTest, DumpThenWriteReproducesEveryReferenceFileScrambledAndPlain) {
  for (const char* name : {"boxed-int32-5.bin", "boxed-single-90.5.bin", "scene-id-floor7.bin", "level-id-the-cave.bin",
                           "vector3-serializable.bin", "item-data-acquired.bin", "scene-data.bin", "hero-inventory-default.bin",
                           "hero-inventory-progress.bin", "persistence-game-data.bin", "final-boss-state-meca-spider-boss.bin"}) {
    auto bytes = fixture(name);
    ektest::writeBytes(dir / "plain.bin", bytes);
    Result dump = run("dump plain.bin --plain");
    ASSERT_EQ(dump.status, 0) << name << ": " << dump.err;
    ASSERT_EQ(run("write copy.bin --plain", dump.out).status, 0) << name;
    EXPECT_EQ(ektest::readBytes(dir / "copy.bin"), bytes) << name;

    // Without --plain the tool works on scrambled files. The copy is compared with the scrambled
    // file, not with bytes, so the same content must scramble the same way each time.
    writeSaveBytes(dir / "scrambled.dat", bytes, Scrambling::Scrambled);
    dump = run("dump scrambled.dat");
    ASSERT_EQ(dump.status, 0) << name << ": " << dump.err;
    ASSERT_EQ(run("write copy.dat", dump.out).status, 0) << name;
    EXPECT_EQ(ektest::readBytes(dir / "copy.dat"), ektest::readBytes(dir / "scrambled.dat")) << name;
  }
}

TEST_F(SaveToolTest, DumpThenWriteKeepsSharedStringsAndNullRunsAsTheyWere) {
  // The hero inventory with the shield slot's log pointing at the weapon slot's string and
  // a two-null run written in the 32-bit count form: both are valid, neither is what our
  // writer would choose.
  const auto& schema = saveSlotSchema();
  auto document = ek::nrbf::readNrbf(fixture("hero-inventory-progress.bin"), schema);
  auto& weapon = document.records[1].as<ek::nrbf::ClassRecord>();
  auto& shield = document.records[2].as<ek::nrbf::ClassRecord>();
  // Replaces the shield's own string with a reference to the id of the weapon's string record. The
  // record and member positions used here hold for this reference file only.
  shield.members[3] = ek::nrbf::Reference{weapon.members[3].as<ek::nrbf::StringRecord>().id};
  bool changedRun = false;
  for (auto& record : document.records)
    if (auto* array = std::get_if<ek::nrbf::ArrayRecord>(&record.data))
      for (auto& entry : array->elements)
        if (auto* run = std::get_if<ek::nrbf::NullRun>(&entry.data)) changedRun = run->wide = true;
  // Without a null run in the reference file the loop would change nothing, and the test would
  // pass without trying the wide form.
  ASSERT_TRUE(changedRun);
  auto bytes = ek::nrbf::writeNrbf(document, schema);
  ektest::writeBytes(dir / "odd.bin", bytes);
  Result dump = run("dump odd.bin --plain");
  ASSERT_EQ(dump.status, 0) << dump.err;
  ASSERT_EQ(run("write copy.bin --plain", dump.out).status, 0);
  EXPECT_EQ(ektest::readBytes(dir / "copy.bin"), bytes);
}

TEST_F(SaveToolTest, SetWritesValuesTheGameReadsAndShowNamesThem) {
  ASSERT_EQ(run("set 1 HeroSouls 500").status, 0);
  // The slot is given as 1 above and as Slot1 here; both must land in the same folder, which the
  // reads below rely on.
  ASSERT_EQ(run("set Slot1 CurrentSceneId Floor9").status, 0);
  // Comes after the set calls because they create the Slot1 folder; writeBytes does not create
  // one.
  ektest::writeBytes(dir / "Slot1" / "notes.txt", {'h', 'i'});
  auto souls = readSavedObject(dir / "Slot1" / "000105.dat", saveSlotSchema(), Scrambling::Scrambled);
  ASSERT_TRUE(souls);
  EXPECT_EQ(souls->as<std::int32_t>(), 500);

  Result show = run("show 1");
  EXPECT_EQ(show.status, 0);
  EXPECT_NE(show.out.find("000105.dat  HeroSouls = 500"), std::string::npos) << show.out;
  EXPECT_NE(show.out.find("00FF02.dat  CurrentSceneId = \"Floor9\""), std::string::npos) << show.out;
  EXPECT_NE(show.out.find("notes.txt  unknown file"), std::string::npos) << show.out;
  Result slots = run("slots");
  EXPECT_NE(slots.out.find("Slot1: scene Floor9"), std::string::npos) << slots.out;
  EXPECT_NE(slots.out.find("Slot0: free"), std::string::npos) << slots.out;
}

TEST_F(SaveToolTest, BadInputGivesOneLineAndWritesNothing) {
  // Serves twice: as the existing file that a failed write must leave alone, and as malformed
  // input for dump.
  ektest::writeBytes(dir / "target.dat", {1, 2, 3});
  // Each pair holds the arguments and the standard input, which matters to the write rows. In the
  // third row rootId is 5 while the only record has id 1, so the root points at nothing.
  const std::pair<std::string, std::string> bad[] = {
      {"write target.dat", "not json"},
      {"write target.dat", R"({"rootId": 1, "records": [{"id": 1, "class": "System.IO.File", "members": {}}]})"},
      {"write target.dat", R"({"rootId": 5, "records": [{"id": 1, "class": "System.Int32", "members": {"m_value": 1}}]})"},
      {"dump target.dat", ""},
      {"dump missing.dat", ""},
      {"set 1 HeroSouls lots", ""},
      {"set 1 NoSuchThing 1", ""},
      {"set 1 HeroIventory 1", ""},
      {"set 7 HeroSouls 1", ""},
      // Values the game itself never writes.
      {"set 1 HeroSouls -5", ""},
      {"set 1 TimePlaying nan", ""},
      {"set 1 TimePlaying inf", ""},
      {"set 1 TimePlaying -1", ""},
      {"set 1 PlayerPosition 1,nan,0", ""},
      {"set 1 WorldSoulsPosition -inf,0,0", ""},
      {"show 2", ""},
      {"frobnicate", ""},
  };
  for (const auto& [args, input] : bad) {
    Result r = run(args, input);
    EXPECT_NE(r.status, 0) << args;
    // Exactly one newline, so both a silent failure and a longer error text fail the test.
    EXPECT_EQ(std::count(r.err.begin(), r.err.end(), '\n'), 1) << args << ": " << r.err;
  }
  // Checked once after all the rows, since none of them may change the file or create the slot.
  EXPECT_EQ(ektest::readBytes(dir / "target.dat"), (std::vector<std::uint8_t>{1, 2, 3}));
  EXPECT_FALSE(fs::exists(dir / "Slot1")) << "a refused set created the slot";
}

}  // namespace
