// What the executable checks before the first frame, run as main() runs it: the whole data
// folder (a broken file anywhere stops the start with its name, the object and the field),
// the scene and the input script named on the command line, and where the demo saves.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>

#include "app/game_app.h"
#include "app/options.h"
#include "app/start_up.h"
#include "support/world_fixture.h"

namespace {

namespace fs = std::filesystem;
using ::testing::HasSubstr;

// Runs the game in process against a private copy of the data folder, so that cases can damage
// files without touching the source tree. A case edits the copy through the fixture's read, write
// and rewrite, then calls run, which returns the status with the captured output and error text
// for checking. Broken data, unknown names in scripts and unknown scenes must end in status 1 with
// a message that locates the mistake. The two tests after the fixture's own cover how lists of
// names are shortened and where the demo saves.
class StartUpChecksTest : public ::testing::Test {
 public:  // the cases below break the data through these
  StartUpChecksTest() {
    ek::Log::global().setEchoLevel(ek::LogLevel::Error);
    fs::remove_all(folder);
    fs::create_directories(folder);
    fs::copy(ektest::sourceDir() / "data", data, fs::copy_options::recursive);
  }
  ~StartUpChecksTest() override { fs::remove_all(folder); }

  struct Run {
    int status;
    std::string out, err;
  };
  Run run(std::vector<std::string> args) {
    // Added to whatever the case passes, so runs through this method read the copied data and save
    // beside it.
    args.insert(args.end(), {"--data", data.string(), "--save-dir", (folder / "save").string()});
    ::testing::internal::CaptureStdout();
    ::testing::internal::CaptureStderr();
    int status = runGame(parseOptions(args));
    // Output is collected before the braces below build the result, and both captures must be
    // ended before the next run starts new ones.
    std::string out = ::testing::internal::GetCapturedStdout();
    return {status, out, ::testing::internal::GetCapturedStderr()};
  }
  void write(const fs::path& file, const std::string& text) {
    fs::create_directories((data / file).parent_path());
    // The temporary stream closes at the end of this statement, so the text is on disk before a
    // run reads it.
    std::ofstream(data / file) << text;
  }
  nlohmann::json read(const fs::path& file) { return nlohmann::json::parse(std::ifstream(data / file)); }
  void rewrite(const fs::path& file, const nlohmann::json& json) { write(file, json.dump()); }

  // Members are initialised in declaration order before the constructor body runs, so folder must
  // stay above data, which is built from it.
  fs::path folder = fs::temp_directory_path() / ("emberkeep-start-up-" + std::to_string(::getpid()));
  fs::path data = folder / "data";
};

struct BrokenData {
  const char* what;
  // Takes the fixture as an argument because the cases are built as a table and applied later, one
  // at a time.
  std::function<void(StartUpChecksTest&)> breakIt;
  std::vector<std::string> expected;  // fragments of the message
};

TEST_F(StartUpChecksTest, BrokenDataAnywhereStopsTheStartNamingFileObjectAndField) {
  auto heroWith = [](const char* field, nlohmann::json value) {
    // Captures by copy: the returned function runs after heroWith has returned, when its
    // parameters no longer exist.
    return [=](StartUpChecksTest& t) {
      auto hero = t.read("templates/Hero/Hero.json");
      for (auto& component : hero["components"])
        if (component["type"] == "PlayerController") component[field] = value;
      t.rewrite("templates/Hero/Hero.json", hero);
    };
  };
  const std::vector<BrokenData> cases = {
      {"a truncated floor no portal has reached yet",
       [](StartUpChecksTest& t) {
         // The whole file is read into text before write opens the same path and empties it. Half
         // of the text leaves the JSON unclosed, hence a parse error and not a wrong field.
         std::ifstream in(t.data / "scenes/Floor3.json");
         std::string text(std::istreambuf_iterator<char>(in), {});
         t.write("scenes/Floor3.json", text.substr(0, text.size() / 2));
       },
       {"scenes/Floor3.json: malformed JSON"}},
      {"a hero whose speed is a word", heroWith("speed", "fast"), {"templates/Hero/Hero.json: Hero: PlayerController.speed: expected a number"}},
      {"a hero whose speed would overflow the physics", heroWith("speed", 1e30),
       {"templates/Hero/Hero.json: Hero: PlayerController.speed: number out of range"}},
      {"a ground tile too wide for the physics",
       [](StartUpChecksTest& t) {
         auto floor = t.read("scenes/Floor2.json");
         for (auto& object : floor["objects"])
           if (object.value("name", "") == "Ground")
             for (auto& component : object["components"])
               if (component["type"] == "BoxCollider2D") component["size"] = {1e30, 1};
         t.rewrite("scenes/Floor2.json", floor);
       },
       {"scenes/Floor2.json: Ground: BoxCollider2D.size: number out of range"}},
  };
  for (const BrokenData& c : cases) {
    SCOPED_TRACE(c.what);
    // Each case starts from a fresh copy; otherwise the damage of earlier cases would remain and
    // could be reported in place of the expected one.
    fs::remove_all(data);
    fs::copy(ektest::sourceDir() / "data", data, fs::copy_options::recursive);
    c.breakIt(*this);
    // The run starts in Sandbox while the damage sits in floors or the hero template, which shows
    // that the check covers files beyond the chosen scene.
    Run result = run({"--headless", "--frames", "1", "--scene", "Sandbox"});
    EXPECT_EQ(result.status, 1);
    for (const std::string& fragment : c.expected) EXPECT_THAT(result.err, HasSubstr(fragment));
    EXPECT_THAT(result.out, Not(HasSubstr("Headless run"))) << "no frame runs on broken data";
  }
}

TEST_F(StartUpChecksTest, CheckDataReportsTheWholeFolderAndFailsOnlyWhenSomethingIsBroken) {
  Run good = run({"--check-data"});
  EXPECT_EQ(good.status, 0) << good.err;
  EXPECT_THAT(good.out, HasSubstr("all load"));

  // This is well-formed JSON, so the failure comes from checking the component's type and not from
  // parsing.
  write("templates/Test/Broken.json", R"({"name": "Broken", "components": [{"type": "NoSuchThing"}]})");
  Run bad = run({"--check-data"});
  EXPECT_EQ(bad.status, 1);
  EXPECT_THAT(bad.err, HasSubstr("templates/Test/Broken.json: Broken: unknown component \"NoSuchThing\""));
}

TEST_F(StartUpChecksTest, UnknownButtonsAxesAndScenesAreRefusedListingTheRealOnes) {
  // The message must give the script's name, the frame and the misspelt button, then list the real
  // buttons, among them Jump.
  write("typo.json", R"({"events": [{"frame": 3, "press": "Jmup"}]})");
  Run button = run({"--headless", "--frames", "5", "--scene", "Sandbox", "--input", (data / "typo.json").string()});
  EXPECT_EQ(button.status, 1);
  EXPECT_THAT(button.err, HasSubstr("typo.json: frame 3: no button \"Jmup\" (buttons: "));
  EXPECT_THAT(button.err, HasSubstr("Jump"));

  write("axis.json", R"({"events": [{"frame": 1, "axis": "Sideways", "value": 1}]})");
  Run axis = run({"--headless", "--frames", "5", "--scene", "Sandbox", "--input", (data / "axis.json").string()});
  EXPECT_EQ(axis.status, 1);
  EXPECT_THAT(axis.err, HasSubstr("no axis \"Sideways\" (axes: "));
  EXPECT_THAT(axis.err, HasSubstr("Horizontal"));

  Run scene = run({"--headless", "--frames", "5", "--scene", "Flor1"});
  EXPECT_EQ(scene.status, 1);
  EXPECT_THAT(scene.err, HasSubstr("no scene \"Flor1\"; the scenes are: "));
  EXPECT_THAT(scene.err, HasSubstr("Floor1 … Floor243, MainScreen"));
}

TEST_F(StartUpChecksTest, HeadlessRunSaysWhatItRanAndHowItEnded) {
  Run result = run({"--headless", "--frames", "12", "--scene", "Sandbox"});
  EXPECT_EQ(result.status, 0) << result.err;
  EXPECT_THAT(result.out, HasSubstr("starting in Sandbox"));
  // 12 frames in 0.20 s means a fixed step of 1/60 s; changing the step changes this text.
  EXPECT_THAT(result.out, HasSubstr("Headless run from Sandbox: 12 frames, 0.20 s of game time, ended in Sandbox."));
}

TEST(StartUpNamesTest, RunsOfNumberedNamesAreShortened) {
  // Numbers are ordered by value, so Floor10 comes after Floor5. It stays apart from the run
  // because 6 to 9 are absent.
  EXPECT_EQ(listNames({"Floor10", "Floor2", "Floor1", "Floor3", "Menu", "Floor5", "Floor4"}), "Floor1 … Floor5, Floor10, Menu");
  // Two neighbours are written out in full; the ellipsis does not replace a run this short.
  EXPECT_EQ(listNames({"B", "A2", "A1"}), "A1, A2, B");
  EXPECT_EQ(listNames({}), "");
}

// The demo runs where the player's saves are not: pressing Jump at the title would otherwise
// start a new game over slot 0.
TEST(DemoSavesTest, TheDemoWithoutASaveFolderLeavesThePlayersSavesAlone) {
  ek::Log::global().setEchoLevel(ek::LogLevel::Error);
  // XDG_DATA_HOME is pointed at this empty folder, so a demo that used the player's default
  // location would leave an emberkeep folder here, which the last check looks for.
  fs::path home = fs::temp_directory_path() / ("emberkeep-demo-home-" + std::to_string(::getpid()));
  fs::remove_all(home);
  fs::create_directories(home);
  ::setenv("XDG_DATA_HOME", home.c_str(), 1);
  ::testing::internal::CaptureStdout();
  // No --save-dir is given on purpose, since the choice of folder without one is what is being
  // tested.
  int status = runGame(parseOptions({"--demo", "--data", (ektest::sourceDir() / "data").string()}));
  std::string out = ::testing::internal::GetCapturedStdout();
  EXPECT_EQ(status, 0);
  EXPECT_THAT(out, HasSubstr("Headless demo:"));
  EXPECT_FALSE(fs::exists(home / "emberkeep")) << "the demo wrote into the player's save folder";
  fs::remove_all(home);
}

}  // namespace
