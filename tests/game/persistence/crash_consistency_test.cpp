// Saves survive being killed at any moment. A child process saves in a loop as the game
// does (slot values, the hero inventory, the whole-game record, the new-game reset) and is
// killed with SIGKILL at a random moment, over and over; after every kill each file reads
// back as the previous or a newer value, the reset slot is wholly old or wholly new, and
// once the start-up tidying has run nothing else is left in the save folder.
//
// EK_KILL_ROUNDS=100000 (environment) runs a longer soak than the default 1,000 rounds.

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <map>
#include <random>
#include <set>
#include <thread>

#include "engine/serialization/atomic_file.h"
#include "game/persistence/game_persistence_system.h"
#include "game/persistence/save_file.h"
#include "game/persistence/save_schema.h"
#include "game/persistence/save_system.h"
#include "support/world_fixture.h"

namespace fs = std::filesystem;

namespace {

// Every round's child writes generations from round * kRoundStride + 1 on; no child lives
// long enough to reach the next round's range.
constexpr std::int64_t kRoundStride = 10'000;

// A kill tests what is on the disk at that moment, which does not depend on waiting for the
// disk itself: memory-backed files, where the machine has them, make the rounds fast.
fs::path fastFolder() {
  std::error_code ec;
  return fs::is_directory("/dev/shm", ec) && ::access("/dev/shm", W_OK) == 0 ? fs::path("/dev/shm") : fs::temp_directory_path();
}

class CrashConsistencyTest : public ektest::WorldFixture {
 protected:
  CrashConsistencyTest() : WorldFixture(ektest::sourceDir() / "data", fastFolder()) {
    loadScene("Room", {{"objects", {{{"name", "Hero"}, {"tag", "Player"}}}}});
    saves = SaveSystem::instance();
    persistence = Persistence::GamePersistenceSystem::instance();
  }

  /// In a child process: what the game saves, generation after generation, until killed
  /// (or after `count` generations when it is positive).
  [[noreturn]] void saveGenerations(std::int64_t first, int count = 0) {
    ::alarm(20);  // never outlive a parent that failed
    for (auto g = static_cast<std::int32_t>(first); count <= 0 || g < first + count; ++g) {
      saves->SetCurrentSlot(SlotId::Slot0);
      saves->SaveHeroLevel(g);
      saves->SaveHeroSouls(g);
      InventorySystem::HeroInventoryData inventory;
      inventory.equipedPotions._slots[0].itemsNumber = g;
      saves->SaveHeroInventory(inventory);
      persistence->SaveGame(Persistence::GameData{3, {}, 1.5f, g});
      GameData start;
      start.timePlaying = static_cast<float>(g % kRoundStride);
      start.score = g;
      saves->ResetSlot(SlotId::Slot2, start);
      saves->SaveGameObjectState(SlotId::Slot2, VariableId::HeroLevel, SavedObject::of(std::int32_t{g}));
    }
    ::_exit(0);
  }

  /// How long a child takes to start and save one whole generation here.
  std::chrono::microseconds oneGeneration() {
    auto started = std::chrono::steady_clock::now();
    pid_t child = ::fork();
    if (child == 0) saveGenerations(1, 1);
    ::waitpid(child, nullptr, 0);
    fs::remove_all(saveDir());
    return std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::steady_clock::now() - started);
  }

  /// The generation a value file holds; nullopt when it is missing. A file that does not
  /// read fails the test.
  template <class T, class Get>
  std::optional<std::int64_t> generation(const fs::path& file, const ek::nrbf::Schema& schema, Scrambling scrambling,
                                         Get get) {
    std::optional<SavedObject> object = readSavedObject(file, schema, scrambling);  // throws on a torn file
    if (!object) return std::nullopt;
    std::optional<T> value = object->as<T>();
    EXPECT_TRUE(value.has_value()) << file << " holds " << object->className();
    return value ? std::optional<std::int64_t>(get(*value)) : std::nullopt;
  }

  std::map<std::string, std::optional<std::int64_t>> readAll() {
    const fs::path root = saveDir();
    auto number = [](std::int32_t v) { return std::int64_t{v}; };
    std::map<std::string, std::optional<std::int64_t>> seen;
    seen["level"] = generation<std::int32_t>(root / "Slot0/000104.dat", saveSlotSchema(), Scrambling::Scrambled, number);
    seen["souls"] = generation<std::int32_t>(root / "Slot0/000105.dat", saveSlotSchema(), Scrambling::Scrambled, number);
    seen["inventory"] = generation<InventorySystem::HeroInventoryData>(
        root / "Slot0/000301.dat", saveSlotSchema(), Scrambling::Scrambled,
        [](const auto& v) { return v.equipedPotions._slots[0].itemsNumber; });
    seen["record"] = generation<Persistence::GameData>(root / "slot0/game.data", gamePersistenceSchema(), Scrambling::Plain,
                                                       [](const auto& v) { return v.deaths; });
    seen["reset score"] = generation<std::int32_t>(root / "Slot2/000002.dat", saveSlotSchema(), Scrambling::Scrambled, number);
    seen["reset time"] = generation<float>(root / "Slot2/000003.dat", saveSlotSchema(), Scrambling::Scrambled,
                                           [](float v) { return static_cast<std::int64_t>(v); });
    seen["reset scene"] = generation<SceneId>(root / "Slot2/00FF02.dat", saveSlotSchema(), Scrambling::Scrambled,
                                              [](SceneId v) { return static_cast<std::int64_t>(v); });
    seen["after reset"] = generation<std::int32_t>(root / "Slot2/000104.dat", saveSlotSchema(), Scrambling::Scrambled, number);
    return seen;
  }

  /// Every name under the save folder, relative to it.
  std::set<std::string> allNames() {
    std::set<std::string> names;
    if (!fs::exists(saveDir())) return names;  // killed before the first write
    for (const auto& entry : fs::recursive_directory_iterator(saveDir()))
      names.insert(entry.path().lexically_relative(saveDir()).generic_string());
    return names;
  }

  SaveSystem* saves = nullptr;
  Persistence::GamePersistenceSystem* persistence = nullptr;
};

TEST_F(CrashConsistencyTest, EveryKillLeavesEachFileOldOrNewAndTheResetSlotWhole) {
  ASSERT_NE(saves, nullptr);
  ASSERT_NE(persistence, nullptr);
  const char* configured = std::getenv("EK_KILL_ROUNDS");
  const int rounds = configured ? std::atoi(configured) : 1000;
  std::mt19937 random(20261224);
  // Kill times spread evenly on a log scale from 50 µs to three generations (each write
  // waits for the disk, so that depends on the machine): early kills land in the first
  // writes, late ones in the new-game reset and after it.
  const double generation = static_cast<double>(oneGeneration().count());
  std::uniform_real_distribution<double> logDelay(std::log(50.0), std::log(std::max(1000.0, 3 * generation)));
  const std::set<std::string> allowed = {"Slot0", "Slot0/000104.dat", "Slot0/000105.dat", "Slot0/000301.dat",
                                         "slot0", "slot0/game.data",  "Slot2",            "Slot2/000002.dat",
                                         "Slot2/000003.dat", "Slot2/00FF02.dat", "Slot2/000104.dat"};
  std::map<std::string, std::int64_t> last;  // the newest generation seen per file
  int killedMidWrite = 0;
  for (int round = 0; round < rounds; ++round) {
    pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) saveGenerations(round * kRoundStride + 1);
    std::this_thread::sleep_for(std::chrono::microseconds(static_cast<long>(std::exp(logDelay(random)))));
    ::kill(child, SIGKILL);
    int status = 0;
    ::waitpid(child, &status, 0);
    ASSERT_TRUE(WIFSIGNALED(status)) << "round " << round << ": the child ended by itself";

    std::map<std::string, std::optional<std::int64_t>> seen;
    try {
      seen = readAll();
    } catch (const std::exception& e) {
      FAIL() << "round " << round << ": " << e.what();
    }
    // Each value counts generations: it never goes back, never vanishes once written, and
    // is never past what this round's child could have reached.
    for (const char* what : {"level", "souls", "inventory", "record", "reset score"}) {
      const std::optional<std::int64_t>& g = seen[what];
      if (!g) {
        ASSERT_FALSE(last.contains(what)) << "round " << round << ": " << what << " was saved and is gone";
        continue;
      }
      ASSERT_GE(*g, last[what]) << "round " << round << ": " << what << " went back";
      ASSERT_LE(*g, (round + 1) * kRoundStride) << "round " << round << ": " << what << " holds garbage";
      last[what] = *g;
    }
    // The reset slot is one whole generation: its files agree, and the value written after
    // the reset is that generation's or not there yet.
    if (seen["reset score"] || seen["reset time"]) {
      ASSERT_TRUE(seen["reset score"] && seen["reset time"] && seen["reset scene"]) << "round " << round << ": half a reset";
      ASSERT_EQ(*seen["reset time"], *seen["reset score"] % kRoundStride) << "round " << round << ": half a reset";
      ASSERT_EQ(*seen["reset scene"], static_cast<std::int64_t>(SceneId::Floor1));
      if (seen["after reset"]) {
        ASSERT_EQ(*seen["after reset"], *seen["reset score"]) << "round " << round;
      }
    } else {
      ASSERT_FALSE(seen["after reset"]) << "round " << round << ": a value without its reset";
    }

    killedMidWrite += ek::removeInterruptedWrites(saveDir()) > 0 ? 1 : 0;
    for (const std::string& name : allNames()) ASSERT_TRUE(allowed.contains(name)) << "round " << round << ": left behind " << name;
  }
  EXPECT_TRUE(last.contains("reset score")) << "no kill came after a whole generation";
  EXPECT_GT(killedMidWrite, 0) << "no kill interrupted a write";
  std::printf("%d kills survived, %d of them in the middle of a write (one generation: %.1f ms)\n", rounds, killedMidWrite,
              generation / 1000);
}

}  // namespace
