// The save slots as the game uses them: defaults, file names, slot queries, deletion,
// failure handling and the checks on identifiers used as file names.

#include <gtest/gtest.h>
#include <sys/resource.h>

#include <algorithm>
#include <csignal>
#include <functional>

#include "engine/serialization/nrbf_writer.h"
#include "game/persistence/persistent_game_object.h"
#include "game/persistence/save_file.h"
#include "game/persistence/save_schema.h"
#include "game/persistence/save_system.h"
#include "support/bytes.h"
#include "support/reference_files.h"
#include "support/save_records.h"
#include "support/world_fixture.h"

namespace fs = std::filesystem;
using InventorySystem::ItemId;

namespace {

// Starts each test with an empty scene and the SaveSystem instance found after loading it. The
// tests check behaviour from two sides: through the Save and Load calls, and by looking at the
// files under saveDir() directly.
class SaveSystemTest : public ektest::WorldFixture {
 protected:
  SaveSystemTest() {
    loadScene("Empty", {{"objects", nlohmann::json::array()}});
    saves = SaveSystem::instance();
  }
  fs::path slotFile(const char* slot, const char* name) const { return saveDir() / slot / name; }
  /// Every file under the save folder, for checking that nothing was written.
  std::vector<fs::path> allFiles() const {
    // Folders are listed as well as files, so the exact comparisons below must name "Slot0" too. A
    // save folder that does not exist yet gives an empty list, where the iterator alone would
    // throw. The order of entries within a folder is not specified.
    std::vector<fs::path> files;
    if (fs::exists(saveDir()))
      for (const auto& e : fs::recursive_directory_iterator(saveDir())) files.push_back(e.path());
    return files;
  }
  SaveSystem* saves = nullptr;
};

TEST_F(SaveSystemTest, AFreshInstallationGivesTheDefaults) {
  ASSERT_NE(saves, nullptr);
  EXPECT_FALSE(saves->HasGamesSaved());
  // Each loader is matched with the number at the same index in expected, so both arrays must keep
  // the same order and length. LoadHeartsNumber, at index 4, is checked against 3.
  const std::pair<const char*, std::function<int()>> defaults[] = {
      {"LoadHeroLevel", [&] { return saves->LoadHeroLevel(); }},
      {"LoadInitialHp", [&] { return saves->LoadInitialHp(); }},
      {"LoadInitialSp", [&] { return saves->LoadInitialSp(); }},
      {"LoadInitialMp", [&] { return saves->LoadInitialMp(); }},
      {"LoadHeartsNumber", [&] { return saves->LoadHeartsNumber(); }},
      {"LoadWorldSoulsNumber", [&] { return saves->LoadWorldSoulsNumber(); }},
      {"LoadVitality", [&] { return saves->LoadVitality(); }},
      {"LoadHeroSouls", [&] { return saves->LoadHeroSouls(); }},
      {"LoadDeathsNumber", [&] { return saves->LoadDeathsNumber(); }},
  };
  const int expected[] = {1, 80, 70, 70, 3, 10, 10, 0, 0};
  for (std::size_t i = 0; i < std::size(defaults); ++i) EXPECT_EQ(defaults[i].second(), expected[i]) << defaults[i].first;
  EXPECT_EQ(saves->LoadCurrentScene(), SceneId::Floor1);
  EXPECT_EQ(saves->LoadWorldSoulsSceneId(), SceneId::Floor1);
  EXPECT_EQ(saves->LoadLevelId(), LevelId::CursedForest);
  EXPECT_EQ(saves->LoadPlayerPosition(), ek::Vec3{});
  EXPECT_FALSE(saves->LoadHeroInventory().has_value());
  EXPECT_FALSE(saves->LoadStoreInventory().has_value());
  EXPECT_EQ(saves->LoadItemData(ItemId::BloodFlare), ItemData{});
  EXPECT_FALSE(saves->LoadSceneData().has_value());
  EXPECT_EQ(saves->LoadSlots(), (std::array<std::optional<GameData>, 3>{}));
  // This has to stay after the loads above, because it checks that none of them created a folder
  // or file as a side effect.
  EXPECT_TRUE(allFiles().empty()) << "loading wrote something";
}

TEST_F(SaveSystemTest, ValuesGoToTheirSlotUnderSixHexDigitNames) {
  // The calls that take no slot work on the current one. The level 5 written here therefore stays
  // in Slot1, and after the switch to Slot0 the same call gives the default 1.
  saves->SetCurrentSlot(SlotId::Slot1);
  saves->SaveHeroLevel(5);
  EXPECT_TRUE(fs::is_regular_file(slotFile("Slot1", "000104.dat")));
  EXPECT_EQ(saves->LoadHeroLevel(), 5);
  saves->SetCurrentSlot(SlotId::Slot0);
  EXPECT_EQ(saves->LoadHeroLevel(), 1);

  // 257 is 0x0101, which after the prefix AA gives the file name AA0101. Loading by RedPotionSmall
  // finds the same file, so that enumerator has the value 257.
  saves->SaveItemData(static_cast<ItemId>(257), ItemData{true, 1, 2, true});
  EXPECT_TRUE(fs::is_regular_file(slotFile("Slot0", "AA0101.dat")));
  EXPECT_EQ(saves->LoadItemData(ItemId::RedPotionSmall), (ItemData{true, 1, 2, true}));

  saves->SaveSceneData(SceneData{});
  EXPECT_TRUE(fs::is_regular_file(slotFile("Slot0", "sceneId.dat")));
  EXPECT_TRUE(saves->LoadSceneData().has_value());
}

TEST_F(SaveSystemTest, FilesAreTheSerialisedBytesScrambled) {
  saves->SaveHeroLevel(5);
  saves->SaveHeroInventory(ektest::progressedHeroInventory());
  const std::pair<const char*, const char*> files[] = {{"000104.dat", "boxed-int32-5.bin"},
                                                       {"000301.dat", "hero-inventory-progress.bin"}};
  for (const auto& [saved, reference] : files) {
    auto expected = ektest::referenceBytes(reference);
    // Both checks are needed: this one shows that the stored bytes are not the plain ones, the
    // next that unscrambling them gives exactly the reference stream.
    EXPECT_NE(ektest::readBytes(slotFile("Slot0", saved)), expected) << saved << " is not scrambled";
    EXPECT_EQ(readSaveBytes(slotFile("Slot0", saved), Scrambling::Scrambled), expected) << saved;
  }
  EXPECT_EQ(saves->LoadHeroInventory(), ektest::progressedHeroInventory());
}

TEST_F(SaveSystemTest, EveryTypedValueReadsBackWhatWasSaved) {
  saves->SaveTimePlaying(90.5f);
  EXPECT_EQ(saves->LoadTimePlaying(), 90.5f);
  EXPECT_EQ(saves->LoadTimePlaying(SlotId::Slot0), 90.5f);
  saves->SavePlayerPosition(1.5f, -2.25f, 0);
  EXPECT_EQ(saves->LoadPlayerPosition(), (ek::Vec3{1.5f, -2.25f, 0}));
  saves->SaveWorldSoulsPosition(4, 5, 6);
  EXPECT_EQ(saves->LoadWorldSoulsPosition(), (ek::Vec3{4, 5, 6}));
  saves->SaveWorldSoulsSceneId(SceneId::Floor12);
  EXPECT_EQ(saves->LoadWorldSoulsSceneId(), SceneId::Floor12);
  saves->SaveLevelId(LevelId::TheCave);
  EXPECT_EQ(saves->LoadLevelId(), LevelId::TheCave);
  // Saving to a named slot must not change the current one, so the load without a slot still gives
  // the default Floor1 two lines down.
  saves->SaveCurrentScene(SlotId::Slot2, SceneId::Floor7);
  EXPECT_EQ(saves->LoadCurrentScene(SlotId::Slot2), SceneId::Floor7);
  EXPECT_EQ(saves->LoadCurrentScene(), SceneId::Floor1);
  // Pairs a setter with its getter so that one loop can cover all the integer values.
  struct IntValue {
    const char* name;
    std::function<void(int)> save;
    std::function<int()> load;
  };
  SaveSystem& s = *saves;
  const IntValue values[] = {
      {"InitialHp", [&](int v) { s.SaveInitialHp(v); }, [&] { return s.LoadInitialHp(); }},
      {"InitialSp", [&](int v) { s.SaveInitialSp(v); }, [&] { return s.LoadInitialSp(); }},
      {"InitialMp", [&](int v) { s.SaveInitialMp(v); }, [&] { return s.LoadInitialMp(); }},
      {"HeroSouls", [&](int v) { s.SaveHeroSouls(v); }, [&] { return s.LoadHeroSouls(); }},
      {"Vitality", [&](int v) { s.SaveVitality(v); }, [&] { return s.LoadVitality(); }},
      {"Endurance", [&](int v) { s.SaveEndurance(v); }, [&] { return s.LoadEndurance(); }},
      {"Strength", [&](int v) { s.SaveStrength(v); }, [&] { return s.LoadStrength(); }},
      {"Resistance", [&](int v) { s.SaveResistance(v); }, [&] { return s.LoadResistance(); }},
      {"HeroHearts", [&](int v) { s.SaveHeroHearts(v); }, [&] { return s.LoadHeartsNumber(); }},
      {"DeathsNumber", [&](int v) { s.SaveDeathsNumber(v); }, [&] { return s.LoadDeathsNumber(); }},
      {"WorldSoulsNumber", [&](int v) { s.SaveWorldSoulsNumber(v); }, [&] { return s.LoadWorldSoulsNumber(); }},
      {"Score", [&](int v) { s.SaveScore(v); }, [&] { return s.LoadScore(SlotId::Slot0); }},
  };
  // Each row gets its own number, from 1001 for InitialHp to 1012 for Score. A getter that read
  // the file of an earlier row would return a smaller number and fail.
  int value = 1000;
  for (const IntValue& v : values) {
    v.save(++value);
    EXPECT_EQ(v.load(), value) << v.name;
  }
}

TEST_F(SaveSystemTest, SlotSummariesSelectionAndDeletion) {
  saves->SaveGameData(SlotId::Slot2, GameData{12.5f, 7, 0, SceneId::Floor3, {}});
  EXPECT_TRUE(saves->HasGamesSaved());
  EXPECT_TRUE(saves->HasOnlyOnGameSaved());
  // With a game in one slot only, the default is that slot, so the deaths number saved next lands
  // in Slot2 without naming it.
  saves->SetDefaultSlot();
  EXPECT_EQ(saves->currentSlot, SlotId::Slot2);
  saves->SaveDeathsNumber(4);
  auto slots = saves->LoadSlots();
  EXPECT_FALSE(slots[0] || slots[1]);
  ASSERT_TRUE(slots[2]);
  // The third field has gone from 0 to 4 although SaveGameData was not called again: the summary
  // picks up the deaths number that was saved on its own.
  EXPECT_EQ(*slots[2], (GameData{12.5f, 7, 4, SceneId::Floor3, {}}));

  // A single stored value is enough for a slot to count as a saved game, so there are now two.
  saves->SaveScore(SlotId::Slot0, 1);
  EXPECT_FALSE(saves->HasOnlyOnGameSaved());
  saves->DeleteSaveGame(SlotId::Slot2);
  EXPECT_TRUE(saves->SlotExists(SlotId::Slot2)) << "the folder stays";
  // Since the folder outlives the deletion, SlotExists alone does not tell whether a slot still
  // holds a game. The values read as defaults again.
  EXPECT_EQ(saves->LoadGameData(SlotId::Slot2), GameData{});
  saves->DeleteSaveGame(SlotId::Slot1);  // no folder: nothing to delete
  EXPECT_FALSE(saves->SlotExists(SlotId::Slot1));
}

TEST_F(SaveSystemTest, DeletingTheRootSparesSlotsAndRecords) {
  saves->SaveHeroLevel(3);
  fs::create_directories(saveDir());
  ektest::writeBytes(saveDir() / "old.dat", {1});
  ektest::writeBytes(saveDir() / "bestRecord.dat", {1});
  // Without a slot, the two deletions differ in one point: DeleteGame leaves bestRecord.dat alone,
  // while DeleteSaveGame removes it too. Neither reaches into the slot folders, so the level 3
  // saved first is still there at the end.
  saves->DeleteGame();
  EXPECT_FALSE(fs::exists(saveDir() / "old.dat"));
  EXPECT_TRUE(fs::exists(saveDir() / "bestRecord.dat"));
  saves->DeleteSaveGame();
  EXPECT_FALSE(fs::exists(saveDir() / "bestRecord.dat"));
  EXPECT_EQ(saves->LoadHeroLevel(), 3);
}

TEST_F(SaveSystemTest, ATruncatedFileGivesTheTypedDefaultAndFailsTheUntypedLoad) {
  saves->SaveHeroLevel(5);
  fs::resize_file(slotFile("Slot0", "000104.dat"), 0);
  // Clearing the log first makes sure that the warning found below comes from this load and not
  // from an earlier step.
  ek::Log::global().clear();
  EXPECT_EQ(saves->LoadHeroLevel(), 1);
  EXPECT_TRUE(ek::Log::global().contains("ERROR EX ", ek::LogLevel::Warning));
  // The same file handled by the untyped load raises an error instead of giving a default, so its
  // callers must be ready for SaveFileError.
  EXPECT_THROW(saves->LoadGameObjectState(VariableId::HeroLevel), SaveFileError);
}

TEST_F(SaveSystemTest, AFileNamingAForeignClassIsUnreadable) {
  // A well-formed stream of a class the save files may not hold.
  ek::nrbf::Schema foreign{std::string(kGameLibraryName), {{"System.Diagnostics.Process", true, false, {}}}};
  // The stream is laid out and written with its own schema, so it is well formed. It is then
  // scrambled like any slot file, which leaves the class name as the reason for the refusal.
  auto bytes = ek::nrbf::writeNrbf(ek::nrbf::layOut(ek::nrbf::Instance{"System.Diagnostics.Process", {}}, foreign), foreign);
  fs::create_directories(saveDir() / "Slot0");
  writeSaveBytes(slotFile("Slot0", "000104.dat"), bytes, Scrambling::Scrambled);
  EXPECT_EQ(saves->LoadHeroLevel(), 1);
  try {
    saves->LoadGameObjectState(VariableId::HeroLevel);
    FAIL() << "a foreign class was read";
  } catch (const SaveFileError& e) {
    // The name in the message shows that the load failed because of the class and not because the
    // bytes could not be parsed.
    EXPECT_NE(std::string(e.what()).find("System.Diagnostics.Process"), std::string::npos) << e.what();
  }
}

TEST_F(SaveSystemTest, AnItemFileHoldingAnotherClassIsACorruptSave) {
  // The inventory variable and the item with id 0 share the file AA0000.dat, so this puts an
  // integer where LoadItemData expects an ItemData.
  saves->SaveGameObjectState(VariableId::Inventory, SavedObject::of(std::int32_t{3}));  // AA0000.dat
  // Unlike the integer loads, which fall back to a default for an unreadable file, the item load
  // throws when the file holds another class.
  EXPECT_THROW(saves->LoadItemData(static_cast<ItemId>(0)), SaveFileError);
}

TEST_F(SaveSystemTest, AWriteThatFailsMidwayKeepsThePreviousValue) {
  // Written before the limit is set, so that there is a complete earlier value which the failed
  // write could damage.
  saves->SaveHeroInventory(InventorySystem::HeroInventoryData{});
  // Limit the size of files this process may write, so the next write fails part way in.
  struct rlimit old {};
  getrlimit(RLIMIT_FSIZE, &old);
  // By default SIGXFSZ ends the process. Ignoring it turns a write past the limit into an ordinary
  // write error that the save code can report.
  auto previousHandler = std::signal(SIGXFSZ, SIG_IGN);
  struct rlimit small = old;
  // Only the soft limit is lowered; the hard one stays, so the old value can be set again without
  // special rights. The progressed inventory must take more than 600 bytes on disk, otherwise the
  // write succeeds and the test fails.
  small.rlim_cur = 600;
  setrlimit(RLIMIT_FSIZE, &small);
  bool failed = false;
  // The exception is caught here so that the limit and the signal handler are put back before
  // anything is checked. An exception of another type would skip that and leave the limit in force
  // for later tests in the process.
  try {
    saves->SaveHeroInventory(ektest::progressedHeroInventory());
  } catch (const SaveFileError&) {
    failed = true;
  }
  // The limit is raised before the handler returns, so at no point can a write meet the low limit
  // with the terminating default action in place.
  setrlimit(RLIMIT_FSIZE, &old);
  std::signal(SIGXFSZ, previousHandler);
  EXPECT_TRUE(failed) << "the failure must reach the caller";
  EXPECT_EQ(saves->LoadHeroInventory(), InventorySystem::HeroInventoryData{});
  EXPECT_EQ(allFiles(), (std::vector<fs::path>{saveDir() / "Slot0", slotFile("Slot0", "000301.dat")}))
      << "no temporary file is left behind";
}

TEST_F(SaveSystemTest, AFileFarLargerThanAnySaveIsReportedUnreadAndKept) {
  saves->SaveHeroLevel(5);
  saves->SaveHeroInventory(ektest::progressedHeroInventory());
  // This is 4294967296, the number expected in the message below. The wide type is needed, as the
  // result does not fit in 32 bits.
  const std::uintmax_t huge = std::uintmax_t{4} << 30;  // sparse: no disk space is used
  // Growing a file keeps its first bytes and fills the rest with zeros, so both files still begin
  // with what was saved.
  for (const char* name : {"000104.dat", "000301.dat"}) fs::resize_file(slotFile("Slot0", name), huge);
  ek::Log::global().clear();
  EXPECT_EQ(saves->LoadHeroLevel(), 1) << "a typed load gives its default";
  EXPECT_FALSE(saves->LoadHeroInventory().has_value());
  EXPECT_TRUE(ek::Log::global().contains("larger than any save file", ek::LogLevel::Warning));
  try {
    saves->LoadGameObjectState(VariableId::HeroLevel);
    FAIL() << "an oversized file was read";
  } catch (const SaveFileError& e) {
    EXPECT_NE(std::string(e.what()).find("000104.dat: is 4294967296 bytes"), std::string::npos) << e.what();
  }
  EXPECT_EQ(fs::file_size(slotFile("Slot0", "000104.dat")), huge) << "the file stays as it is";
}

TEST_F(SaveSystemTest, ANewGameReplacesTheWholeSlotAndKeepsTheOthers) {
  saves->SaveHeroLevel(5);
  saves->SaveHeroSouls(300);
  saves->SaveGameData(SlotId::Slot0, GameData{99.f, 40, 0, SceneId::Floor4, {}});
  saves->SaveScore(SlotId::Slot1, 12);
  GameData start;
  start.currentSceneId = SceneId::Floor1;
  // The slot is emptied as well as overwritten: the level and the souls are not part of start, yet
  // both read as defaults afterwards.
  saves->ResetSlot(SlotId::Slot0, start);
  EXPECT_EQ(saves->LoadHeroLevel(), 1);
  EXPECT_EQ(saves->LoadHeroSouls(), 0);
  EXPECT_EQ(saves->LoadGameData(SlotId::Slot0), start);
  EXPECT_EQ(saves->LoadScore(SlotId::Slot1), 12) << "other slots are untouched";
  std::vector<fs::path> files = allFiles();
  // Directory order is not specified, so the list is sorted before the exact comparison. Paths
  // compare part by part, which puts each folder just before its own files.
  std::sort(files.begin(), files.end());
  EXPECT_EQ(files, (std::vector<fs::path>{saveDir() / "Slot0", slotFile("Slot0", "000002.dat"), slotFile("Slot0", "000003.dat"),
                                          slotFile("Slot0", "00FF02.dat"), saveDir() / "Slot1", slotFile("Slot1", "000002.dat")}))
      << "the slot holds the new game's values and nothing else is left";
}

TEST_F(SaveSystemTest, IdentifiersThatAreNoPlainFileNameAreRefusedAndWriteNothing) {
  // The list covers an empty name, both kinds of slash, the parent folder and control characters.
  // The backslash is refused even though it is an ordinary file name character on POSIX systems.
  const char* refused[] = {"", "../escape", "a/b", "a\\b", "..", "x\ny", "tab\there"};
  for (const char* id : refused) {
    EXPECT_THROW(saves->SaveGameObjectState(SlotId::Slot0, id, SavedObject::of(std::int32_t{1})), std::invalid_argument)
        << id;
    // Loading checks the identifier as strictly as saving does, and reports a bad one as an
    // invalid argument instead of treating it as a value that was never saved.
    EXPECT_THROW(saves->LoadGameObjectState(SlotId::Slot0, id), std::invalid_argument) << id;
  }
  EXPECT_TRUE(allFiles().empty());
  // A name that climbed out of its slot folder would still land under saveDir() and be seen by the
  // line above. This looks one level higher, where "../escape" would end up if it were joined to
  // the save folder itself.
  EXPECT_FALSE(fs::exists(saveDir().parent_path() / "escape.dat"));
}

/// A savable scene object for the scans: it stores a counter.
class SavableCounter : public ek::Component, public ISavableGameObject {
  EK_COMPONENT(SavableCounter)
 public:
  int count = 0;
  // The scene state stores the count as it is, while OnSaveGame stores ten times as much, so the
  // restored number tells which of the two routes was taken.
  SavedObject SaveState() override { return SavedObject::of(std::int32_t{count}); }
  // A state that does not read as an int32 gives -1, which no check in the scan test expects.
  void LoadState(const SavedObject& state) override { count = state.as<std::int32_t>().value_or(-1); }
  SavedObject OnSaveGame() override { return SavedObject::of(std::int32_t{count * 10}); }
  void OnLoadGame(const SavedObject& state) override { count = state.as<std::int32_t>().value_or(-1); }
  // Lets the "count" given in the scene data set the counter of each object.
  void declareFields(ek::Fields& f) override { f("count", count); }
};

TEST_F(SaveSystemTest, SceneObjectScansStoreAndRestoreSavableObjects) {
  // The type is registered before the scene is loaded, since the objects in that scene name it as
  // a component.
  world->registry().add<SavableCounter>();
  auto object = [](const char* name, const char* id, int count) {
    return nlohmann::json{{"name", name},
                          {"components",
                           {{{"type", "PersistentGameObject"}, {"gameObjectId", id}}, {{"type", "SavableCounter"}, {"count", count}}}}};
  };
  // The object with the refused id stands between two good ones. That chest.dat is still written
  // shows that the scan logs the error for one object and carries on with the next.
  loadScene("Room", {{"objects", {object("Door", "door-1", 4), object("Bad", "../bad", 9), object("Chest", "chest", 2)}}});
  saves = SaveSystem::instance();
  saves->saveState = true;  // the debug trigger runs the scan on the next frame
  step();
  EXPECT_FALSE(saves->saveState);
  EXPECT_TRUE(fs::is_regular_file(slotFile("Slot0", "door-1.dat")));
  EXPECT_TRUE(fs::is_regular_file(slotFile("Slot0", "chest.dat")));
  EXPECT_TRUE(ek::Log::global().contains("../bad", ek::LogLevel::Error));

  auto counters = world->findObjectsOfType<SavableCounter>();
  // With all counters at zero, a 4 or a 2 can only have come from the files. The middle counter
  // belongs to the refused object and is left unchecked.
  for (SavableCounter* c : counters) c->count = 0;
  saves->LoadGameObjectsState();
  EXPECT_EQ(counters[0]->count, 4);
  EXPECT_EQ(counters[2]->count, 2);
  saves->SaveGameState();
  saves->LoadGameState();
  // The door held 4, OnSaveGame stored 40 and OnLoadGame put that back, so the game state calls
  // use the second pair of methods.
  EXPECT_EQ(counters[0]->count, 40);
}

}  // namespace
