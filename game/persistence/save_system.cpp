/*
 * Stores each game value in its own file inside the folder of a save slot. The typed saves and
 * loads turn an identifier into a file name, which passes through FilePath for checking and then
 * to the save-file functions; the typed loads mostly add a default on top. Whole-slot work such as
 * summaries, resetting and deleting deals with the same folders, and the existence of a folder is
 * what makes a slot exist. The scene scan lets objects store their own state the same way. awake()
 * has to run first, because it sets the root that every path starts from.
 */
#include "game/persistence/save_system.h"

#include <cstdio>
#include <stdexcept>

#include "engine/core/game_object.h"
#include "engine/core/singleton.h"
#include "engine/core/world.h"
#include "engine/serialization/atomic_file.h"
#include "game/persistence/persistent_game_object.h"
#include "game/persistence/save_file.h"
#include "game/persistence/save_schema.h"

namespace fs = std::filesystem;

namespace {
// New-game values of the typed loads.
constexpr int kDefaultInitialHp = 80;
constexpr int kDefaultInitialSp = 70;
constexpr int kDefaultInitialMp = 70;
constexpr int kDefaultHeroLevel = 1;
constexpr int kDefaultAttribute = 10;
constexpr int kDefaultHeroHearts = 3;
constexpr int kDefaultWorldSouls = 10;

// Gives each item its own identifier by adding the item number to the Inventory base, so an item
// needs no VariableId entry of its own. Item numbers must stay small enough not to run into
// another identifier's range.
VariableId itemVariable(InventorySystem::ItemId itemId) {
  return static_cast<VariableId>(static_cast<std::int32_t>(VariableId::Inventory) + static_cast<std::int32_t>(itemId));
}
}  // namespace

// Throws at the first rule the identifier breaks. Both kinds of slash are refused on every
// platform, so an identifier is judged the same way wherever the game runs.
void checkFileIdentifier(const std::string& id) {
  auto refuse = [&](const char* why) {
    throw std::invalid_argument("save identifier \"" + id + "\" is refused: " + why);
  };
  if (id.empty()) refuse("it is empty");
  if (id.find_first_of("/\\") != std::string::npos) refuse("it contains a path separator");
  if (id.find("..") != std::string::npos) refuse("it contains \"..\"");
  // The cast matters where char is signed: bytes from 0x80 up would be negative there, count as
  // below 0x20, and get accented or other UTF-8 names refused.
  for (char c : id)
    if (static_cast<unsigned char>(c) < 0x20 || c == 0x7F) refuse("it contains a control character");
}

SaveSystem* SaveSystem::instance() { return ek::singletonInstance<SaveSystem>(); }

// Until this has run gamePath is empty, and slot paths would be relative to the working directory.
// Leftovers are tidied here, before this object has written anything of its own.
void SaveSystem::awake() {
  gamePath = world().options().saveDir.string() + "/";
  if (int tidied = ek::removeInterruptedWrites(gamePath))
    ek::logInfo("tidied ", tidied, " leftovers of interrupted saves in ", gamePath);
}

// Each trigger is cleared before its scan, so a scan that throws is not repeated on the next
// frame. When both are set, saving comes first and the load then reads what was just written.
void SaveSystem::update() {
  if (saveState) {
    saveState = false;
    SaveGameObjectsState();
  }
  if (loadState) {
    loadState = false;
    LoadGameObjectsState();
  }
}

// ---- paths ----

std::string SaveSystem::FileName(VariableId id) {
  // Pads to at least six digits, so identifier 26 becomes "00001A". A 32-bit value needs at most
  // eight digits and the terminator, which fits the buffer; a negative identifier would come out
  // as eight digits.
  char name[16];
  std::snprintf(name, sizeof name, "%06X", static_cast<unsigned>(static_cast<std::int32_t>(id)));
  return name;
}

fs::path SaveSystem::slotFolder(SlotId slot) const { return fs::path(gamePath) / ek::enumName(slot); }

// The check comes before the join because joining with an absolute path would discard the slot
// folder, and ".." would climb out of it.
fs::path SaveSystem::FilePath(SlotId slot, const std::string& id) const {
  checkFileIdentifier(id);
  return slotFolder(slot) / (id + ".dat");
}

// ---- core operations ----

void SaveSystem::SaveGameObjectState(SlotId slot, const std::string& id, const SavedObject& object) {
  // Building the path first means a refused identifier throws before any folder has been created.
  fs::path file = FilePath(slot, id);
  ek::logInfo("save root ", gamePath);
  ek::logInfo("saving ", file.string());
  std::error_code ec;
  // Creates the missing parents too and reports no error when the folder already exists. A real
  // failure becomes a SaveFileError, so callers can treat it like any other failed write.
  fs::create_directories(file.parent_path(), ec);
  if (ec) throw SaveFileError(file.parent_path().string() + ": the folder cannot be created: " + ec.message());
  writeSavedObject(file, object, saveSlotSchema(), Scrambling::Scrambled);
  // Reached only after a successful write; it lets ReportWriteFailure speak up again the next time
  // saving fails.
  writesFailing_ = false;
}

void SaveSystem::SaveGameObjectState(SlotId slot, VariableId id, const SavedObject& object) {
  SaveGameObjectState(slot, FileName(id), object);
}

void SaveSystem::SaveGameObjectState(VariableId id, const SavedObject& object) {
  SaveGameObjectState(currentSlot, FileName(id), object);
}

std::optional<SavedObject> SaveSystem::LoadGameObjectState(SlotId slot, const std::string& id) const {
  fs::path file = FilePath(slot, id);
  ek::logInfo("loading ", file.string());
  return readSavedObject(file, saveSlotSchema(), Scrambling::Scrambled);
}

std::optional<SavedObject> SaveSystem::LoadGameObjectState(SlotId slot, VariableId id) const {
  return LoadGameObjectState(slot, FileName(id));
}

std::optional<SavedObject> SaveSystem::LoadGameObjectState(const std::string& id) const {
  return LoadGameObjectState(currentSlot, id);
}

std::optional<SavedObject> SaveSystem::LoadGameObjectState(VariableId id) const {
  return LoadGameObjectState(currentSlot, FileName(id));
}

// ---- typed values ----

void SaveSystem::SaveScore(int score) { saveInt(VariableId::Score, score); }
void SaveSystem::SaveScore(SlotId slot, int score) { SaveGameObjectState(slot, VariableId::Score, SavedObject::of(std::int32_t{score})); }
// Calls loadTyped directly because the public typed loads work on the current slot only.
int SaveSystem::LoadScore(SlotId slot) const { return loadTyped<std::int32_t>(slot, FileName(VariableId::Score), 0); }

void SaveSystem::SaveTimePlaying(float time) { SaveGameObjectState(VariableId::TimePlaying, SavedObject::of(time)); }
void SaveSystem::SaveTimePlaying(SlotId slot, float time) { SaveGameObjectState(slot, VariableId::TimePlaying, SavedObject::of(time)); }
float SaveSystem::LoadTimePlaying() const { return LoadTimePlaying(currentSlot); }
float SaveSystem::LoadTimePlaying(SlotId slot) const { return loadTyped<float>(slot, FileName(VariableId::TimePlaying), 0.0f); }

void SaveSystem::SaveDeathsNumber(int deaths) { saveInt(VariableId::DeathsNumber, deaths); }
int SaveSystem::LoadDeathsNumber() const { return loadInt(VariableId::DeathsNumber, 0); }

// A missing, unreadable or differently typed file gives the zero vector, so the caller cannot tell
// it from a saved position at the origin.
ek::Vec3 SaveSystem::loadVector(VariableId id) const {
  Vector3Serializable v = LoadGameObjectState<Vector3Serializable>(id, Vector3Serializable{});
  return {v.x, v.y, v.z};
}
void SaveSystem::SavePlayerPosition(float x, float y, float z) { saveVector(VariableId::PlayerPosition, x, y, z); }
ek::Vec3 SaveSystem::LoadPlayerPosition() const { return loadVector(VariableId::PlayerPosition); }

void SaveSystem::SaveInitialHp(int hp) { saveInt(VariableId::InitialHp, hp); }
void SaveSystem::SaveInitialSp(int sp) { saveInt(VariableId::InitialSp, sp); }
void SaveSystem::SaveInitialMp(int mp) { saveInt(VariableId::InitialMp, mp); }
int SaveSystem::LoadInitialHp() const {
  int hp = loadInt(VariableId::InitialHp, kDefaultInitialHp);
  ek::logInfo("LoadInitialHp ", hp);
  return hp;
}
int SaveSystem::LoadInitialSp() const {
  int sp = loadInt(VariableId::InitialSp, kDefaultInitialSp);
  ek::logInfo("LoadInitialSp ", sp);
  return sp;
}
int SaveSystem::LoadInitialMp() const {
  int mp = loadInt(VariableId::InitialMp, kDefaultInitialMp);
  ek::logInfo("LoadInitialMp ", mp);
  return mp;
}

void SaveSystem::SaveHeroLevel(int heroLevel) { saveInt(VariableId::HeroLevel, heroLevel); }
int SaveSystem::LoadHeroLevel() const { return loadInt(VariableId::HeroLevel, kDefaultHeroLevel); }
void SaveSystem::SaveHeroSouls(int souls) { saveInt(VariableId::HeroSouls, souls); }
int SaveSystem::LoadHeroSouls() const { return loadInt(VariableId::HeroSouls, 0); }
void SaveSystem::SaveVitality(int value) { saveInt(VariableId::Vitality, value); }
int SaveSystem::LoadVitality() const { return loadInt(VariableId::Vitality, kDefaultAttribute); }
void SaveSystem::SaveEndurance(int value) { saveInt(VariableId::Endurance, value); }
int SaveSystem::LoadEndurance() const { return loadInt(VariableId::Endurance, kDefaultAttribute); }
void SaveSystem::SaveStrength(int value) { saveInt(VariableId::Strength, value); }
int SaveSystem::LoadStrength() const { return loadInt(VariableId::Strength, kDefaultAttribute); }
void SaveSystem::SaveResistance(int value) { saveInt(VariableId::Resistance, value); }
int SaveSystem::LoadResistance() const { return loadInt(VariableId::Resistance, kDefaultAttribute); }
void SaveSystem::SaveHeroHearts(int hearts) { saveInt(VariableId::HeroHearts, hearts); }
int SaveSystem::LoadHeartsNumber() const { return loadInt(VariableId::HeroHearts, kDefaultHeroHearts); }

void SaveSystem::SaveLevelId(LevelId levelId) { SaveGameObjectState(VariableId::LevelId, SavedObject::of(levelId)); }
LevelId SaveSystem::LoadLevelId() const { return LoadGameObjectState<LevelId>(VariableId::LevelId, LevelId::CursedForest); }

void SaveSystem::SaveWorldSoulsNumber(int souls) { saveInt(VariableId::WorldSoulsNumber, souls); }
int SaveSystem::LoadWorldSoulsNumber() const { return loadInt(VariableId::WorldSoulsNumber, kDefaultWorldSouls); }
void SaveSystem::SaveWorldSoulsPosition(float x, float y, float z) { saveVector(VariableId::WorldSoulsPosition, x, y, z); }
ek::Vec3 SaveSystem::LoadWorldSoulsPosition() const { return loadVector(VariableId::WorldSoulsPosition); }
void SaveSystem::SaveWorldSoulsSceneId(SceneId sceneId) {
  SaveGameObjectState(VariableId::WorldSoulsSceneId, SavedObject::of(sceneId));
}
SceneId SaveSystem::LoadWorldSoulsSceneId() const {
  return LoadGameObjectState<SceneId>(VariableId::WorldSoulsSceneId, SceneId::Floor1);
}

void SaveSystem::SaveCurrentScene(SceneId sceneId) { SaveCurrentScene(currentSlot, sceneId); }
void SaveSystem::SaveCurrentScene(SlotId slot, SceneId sceneId) {
  SaveGameObjectState(slot, VariableId::CurrentSceneId, SavedObject::of(sceneId));
}
SceneId SaveSystem::LoadCurrentScene() const { return LoadCurrentScene(currentSlot); }
SceneId SaveSystem::LoadCurrentScene(SlotId slot) const {
  return loadTyped<SceneId>(slot, FileName(VariableId::CurrentSceneId), SceneId::Floor1);
}

void SaveSystem::SaveHeroInventory(const InventorySystem::HeroInventoryData& heroInventory) {
  SaveGameObjectState(VariableId::HeroIventory, SavedObject::of(heroInventory));
}
// Has no default to fall back on, so the caller decides what a hero without a saved inventory
// starts with.
std::optional<InventorySystem::HeroInventoryData> SaveSystem::LoadHeroInventory() const {
  return tryLoadTyped<InventorySystem::HeroInventoryData>(currentSlot, FileName(VariableId::HeroIventory));
}
std::optional<InventorySystem::StoreInventoryData> SaveSystem::LoadStoreInventory() const {
  return tryLoadTyped<InventorySystem::StoreInventoryData>(currentSlot, FileName(VariableId::StoreInventory));
}

void SaveSystem::SaveItemData(InventorySystem::ItemId itemId, const ItemData& itemData) {
  SaveGameObjectState(itemVariable(itemId), SavedObject::of(itemData));
}
// Does not go through tryLoadTyped, which would turn an unreadable file into a fresh record and so
// make an acquired item look as if it had never been picked up. Only a missing file counts as
// fresh.
ItemData SaveSystem::LoadItemData(InventorySystem::ItemId itemId) const {
  std::optional<SavedObject> object = LoadGameObjectState(itemVariable(itemId));
  if (!object) return ItemData{};
  std::optional<ItemData> data = object->as<ItemData>();
  if (!data)
    throw SaveFileError(FilePath(currentSlot, FileName(itemVariable(itemId))).string() + ": holds " +
                        std::string(object->className()) + " instead of an item record");
  return *data;
}

void SaveSystem::SaveSceneData(const SceneData& sceneData) {
  SaveGameObjectState(currentSlot, kSceneDataId, SavedObject::of(sceneData));
}
std::optional<SceneData> SaveSystem::LoadSceneData() const {
  // Unlike the typed loads this does not catch: an unreadable file throws SaveFileError to the
  // caller, and only a missing file or another class gives nullopt.
  std::optional<SavedObject> object = LoadGameObjectState(kSceneDataId);
  return object ? object->as<SceneData>() : std::nullopt;
}

// ---- slot summaries ----

std::optional<GameData> SaveSystem::LoadGameData(SlotId slot) const {
  // The folder alone decides. A slot whose files were all deleted still gives a summary, made of
  // the defaults: Floor1, no play time, no score, no deaths.
  if (!SlotExists(slot)) return std::nullopt;
  GameData data;
  data.currentSceneId = LoadCurrentScene(slot);
  data.timePlaying = LoadTimePlaying(slot);
  data.score = LoadScore(slot);
  data.deathsNumber = loadTyped<std::int32_t>(slot, FileName(VariableId::DeathsNumber), 0);
  return data;
}
std::optional<GameData> SaveSystem::LoadGameData() const { return LoadGameData(currentSlot); }

// Shared by SaveGameData and ResetSlot, so both write the same set of files. Deaths and player
// position are not among them and have to be saved through their own methods.
std::vector<std::pair<std::string, SavedObject>> SaveSystem::gameDataFiles(const GameData& gameData) {
  return {{FileName(VariableId::CurrentSceneId), SavedObject::of(gameData.currentSceneId)},
          {FileName(VariableId::TimePlaying), SavedObject::of(gameData.timePlaying)},
          {FileName(VariableId::Score), SavedObject::of(std::int32_t{gameData.score})}};
}

// Replaces the files one after another; if one write throws, those before it already hold the new
// values. ResetSlot is the way to change them as one step.
void SaveSystem::SaveGameData(SlotId slot, const GameData& gameData) {
  for (const auto& [id, object] : gameDataFiles(gameData)) SaveGameObjectState(slot, id, object);
}

void SaveSystem::ResetSlot(SlotId slot, const GameData& start) {
  fs::path folder = slotFolder(slot);
  ek::logInfo("new game in ", folder.string());
  try {
    // The files go into the fresh folder with writeSavedObject, since SaveGameObjectState would
    // write into the slot still in use. Nothing is carried over from the old folder, so item files
    // and the death count of the previous game are gone and load as their defaults.
    ek::replaceFolder(folder, [&](const fs::path& fresh) {
      for (const auto& [id, object] : gameDataFiles(start))
        writeSavedObject(fresh / (id + ".dat"), object, saveSlotSchema(), Scrambling::Scrambled);
    });
    writesFailing_ = false;
  } catch (const SaveFileError&) {
    // Passed on as it is, since its text already names the file; other runtime errors are wrapped
    // so that callers see one type.
    throw;
  } catch (const std::runtime_error& e) {
    throw SaveFileError(e.what());
  }
}
void SaveSystem::SaveGameData(const GameData& gameData) { SaveGameData(currentSlot, gameData); }

std::array<std::optional<GameData>, 3> SaveSystem::LoadSlots() const {
  return {LoadGameData(SlotId::Slot0), LoadGameData(SlotId::Slot1), LoadGameData(SlotId::Slot2)};
}

// ---- slot selection and queries ----

bool SaveSystem::SlotExists(SlotId slot) const {
  std::error_code ec;
  // The error code keeps this from throwing: a folder that cannot be examined counts as a slot
  // that does not exist.
  return fs::is_directory(slotFolder(slot), ec);
}

void SaveSystem::SetDefaultSlot() {
  // The first hit wins, so the order of kAllSlots decides which slot is chosen.
  for (SlotId slot : kAllSlots)
    if (SlotExists(slot)) {
      currentSlot = slot;
      return;
    }
}

bool SaveSystem::HasGamesSaved() const {
  for (SlotId slot : kAllSlots)
    if (SlotExists(slot)) return true;
  return false;
}

// False for no saved game as well as for two or three, so it cannot stand in for HasGamesSaved().
bool SaveSystem::HasOnlyOnGameSaved() const {
  int existing = 0;
  for (SlotId slot : kAllSlots) existing += SlotExists(slot) ? 1 : 0;
  return existing == 1;
}

// ---- deleting ----

namespace {
/// Removes the regular files directly in `folder` that `keep` does not spare.
template <class Keep>
void deleteFilesIn(const fs::path& folder, Keep keep) {
  std::error_code ec;
  if (!fs::is_directory(folder, ec)) return;
  // The iterator does not descend into subfolders, which is why deleting in the save root leaves
  // the slots alone. This loop and the removal throw on failure; DeleteGame catches that, while
  // both DeleteSaveGame overloads pass it on.
  for (const fs::directory_entry& entry : fs::directory_iterator(folder)) {
    if (!entry.is_regular_file() || keep(entry.path().filename().string())) continue;
    fs::remove(entry.path());
  }
}
}  // namespace

// Spares nothing, yet SlotExists still answers true afterwards because the folder remains.
void SaveSystem::DeleteSaveGame(SlotId slot) {
  deleteFilesIn(slotFolder(slot), [](const std::string&) { return false; });
}

void SaveSystem::DeleteSaveGame() {
  deleteFilesIn(gamePath, [](const std::string&) { return false; });
}

void SaveSystem::DeleteGame() {
  try {
    // The match is case-sensitive: "bestRecord.dat" stays, "RECORD.dat" goes. A failure ends the
    // loop, so files not reached by then also stay.
    deleteFilesIn(gamePath, [](const std::string& name) {
      return name.find("Record") != std::string::npos || name.find("record") != std::string::npos;
    });
  } catch (const std::exception& e) {
    ek::logInfo("DeleteGame: ", e.what());
  }
}

// ---- failed writes ----

void SaveSystem::ReportWriteFailure(const std::exception& failure) {
  if (writesFailing_) return;
  // Set before the broadcast, so a reporter that itself triggers a failing save returns at the
  // check above instead of reporting in circles.
  writesFailing_ = true;
  const std::string message = "Progress cannot be saved (" + std::string(failure.what()) +
                              "). What was saved before is kept; free some space or make the save folder writable.";
  ek::logError(message);
  world().broadcast<ISaveFailureReporter>([&](ISaveFailureReporter& r) { r.OnSaveFailed(message); }, "OnSaveFailed");
}

// ---- scene-object state ----

void SaveSystem::scanSavables(bool saving, bool onGame) {
  // One loop serves four operations: saving chooses the direction, onGame chooses between the
  // SaveState/LoadState and the OnSaveGame/OnLoadGame pair. Objects without an ISavableGameObject
  // are passed over.
  for (PersistentGameObject* persistent : world().findObjectsOfType<PersistentGameObject>()) {
    auto* savable = persistent->gameObject().getComponent<ISavableGameObject>();
    if (!savable) continue;
    const std::string& id = persistent->GetId();
    try {
      if (saving) {
        // Both pairs use the same file for an object, so whichever save ran last is what either
        // load will hand back.
        SaveGameObjectState(currentSlot, id, onGame ? savable->OnSaveGame() : savable->SaveState());
      } else if (std::optional<SavedObject> state = LoadGameObjectState(id)) {
        if (onGame) savable->OnLoadGame(*state);
        else savable->LoadState(*state);
      }
    } catch (const SaveFileError& e) {
      // This clause must stand before the general one, which would also match. Write failures go
      // through ReportWriteFailure, so a full disk with twenty objects gives one message, not
      // twenty; failed loads are logged for each object.
      if (saving) ReportWriteFailure(e);
      else ek::logError("state of ", persistent->gameObject().name, " (\"", id, "\") not loaded: ", e.what());
    } catch (const std::exception& e) {
      // One bad object must not keep the others (or the scene change) from going on.
      ek::logError("state of ", persistent->gameObject().name, " (\"", id, "\") not ", saving ? "saved" : "loaded", ": ",
                   e.what());
    }
  }
}

// The first argument is the direction, the second selects the OnSaveGame/OnLoadGame pair.
void SaveSystem::SaveGameObjectsState() { scanSavables(true, false); }
void SaveSystem::LoadGameObjectsState() { scanSavables(false, false); }
void SaveSystem::SaveGameState() { scanSavables(true, true); }
void SaveSystem::LoadGameState() { scanSavables(false, true); }
