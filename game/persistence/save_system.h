#pragma once
// The save slots: three folders under the persistent data folder, one scrambled MS-NRBF
// file per saved value, named by the value's identifier in six upper-case hex digits.
// There is no "save" moment: every operation writes its file at once. Every load has a
// default for a missing file; typed loads also fall back to it (logging "ERROR EX …") when
// a file cannot be read.
//
// Writes go through a temporary file and a rename, so a failed write keeps the previous
// value; the failure still reaches the caller. Identifiers used as file names are checked.
// What a crash interrupted is tidied when the save system wakes.

#include <array>
#include <filesystem>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/log.h"
#include "engine/core/math.h"
#include "game/flow/level_id.h"
#include "game/flow/scene_id.h"
#include "game/inventory/hero_inventory_data.h"
#include "game/inventory/item_data.h"
#include "game/inventory/item_id.h"
#include "game/inventory/store_inventory_data.h"
#include "game/persistence/save_records.h"
#include "game/persistence/saved_object.h"
#include "game/persistence/slot_id.h"
#include "game/persistence/variable_id.h"

class SaveSystem : public ek::Component {
  EK_COMPONENT(SaveSystem)
 public:
  static constexpr const char* kTemplatePath = "SaveSystem/SaveSystem";
  /// The file name of the scene record.
  static constexpr const char* kSceneDataId = "sceneId";

  /// The singleton (found in the loaded scenes or made from its template).
  static SaveSystem* instance();

  // ---- state ----
  /// The slot every operation without an explicit slot uses. Not saved: each run starts
  /// with Slot0.
  SlotId currentSlot = SlotId::Slot0;
  /// The save root: the persistent data folder followed by "/" (set in awake).
  std::string gamePath;
  /// Debug triggers, checked every frame: set one and the scene-object scan runs once.
  bool saveState = false;
  bool loadState = false;

  /// The six-digit upper-case hexadecimal file name of a numeric identifier.
  static std::string FileName(VariableId id);
  /// The value file of `id` in `slot`.
  std::filesystem::path FilePath(SlotId slot, const std::string& id) const;

  // ---- core operations ----
  /// Writes `object` as the value file `id` of `slot`, creating the save root and slot
  /// folders as needed. Throws std::invalid_argument for an identifier that is not a plain
  /// file name (empty, a path separator, "..", a control character) — nothing is written
  /// then — and SaveFileError when writing fails (the previous file stays).
  void SaveGameObjectState(SlotId slot, const std::string& id, const SavedObject& object);
  void SaveGameObjectState(SlotId slot, VariableId id, const SavedObject& object);
  void SaveGameObjectState(VariableId id, const SavedObject& object);
  /// The object stored as `id` in `slot`; nullopt when the file does not exist. Throws
  /// SaveFileError when the file cannot be read or names a class the save files may not
  /// hold, std::invalid_argument for a bad identifier.
  std::optional<SavedObject> LoadGameObjectState(SlotId slot, const std::string& id) const;
  std::optional<SavedObject> LoadGameObjectState(SlotId slot, VariableId id) const;
  std::optional<SavedObject> LoadGameObjectState(const std::string& id) const;
  std::optional<SavedObject> LoadGameObjectState(VariableId id) const;
  /// The typed load of the current slot: `defaultValue` when the file is missing, cannot be
  /// read (logged as "ERROR EX " + the failure) or holds another type.
  template <class T>
  T LoadGameObjectState(VariableId id, T defaultValue) const {
    return loadTyped(currentSlot, FileName(id), std::move(defaultValue));
  }
  template <class T>
  T LoadGameObjectState(const std::string& id, T defaultValue) const {
    return loadTyped(currentSlot, id, std::move(defaultValue));
  }

  // ---- typed values (current slot unless a slot is given) ----
  void SaveScore(int score);
  void SaveScore(SlotId slot, int score);
  int LoadScore(SlotId slot) const;
  void SaveTimePlaying(float time);
  void SaveTimePlaying(SlotId slot, float time);
  float LoadTimePlaying() const;
  float LoadTimePlaying(SlotId slot) const;
  void SaveDeathsNumber(int deaths);
  int LoadDeathsNumber() const;
  void SavePlayerPosition(float x, float y, float z);
  ek::Vec3 LoadPlayerPosition() const;
  void SaveInitialHp(int hp);
  void SaveInitialSp(int sp);
  void SaveInitialMp(int mp);
  int LoadInitialHp() const;
  int LoadInitialSp() const;
  int LoadInitialMp() const;
  void SaveHeroLevel(int heroLevel);
  int LoadHeroLevel() const;
  void SaveHeroSouls(int souls);
  int LoadHeroSouls() const;
  void SaveVitality(int value);
  int LoadVitality() const;
  void SaveEndurance(int value);
  int LoadEndurance() const;
  void SaveStrength(int value);
  int LoadStrength() const;
  void SaveResistance(int value);
  int LoadResistance() const;
  void SaveHeroHearts(int hearts);
  int LoadHeartsNumber() const;
  void SaveLevelId(LevelId levelId);
  LevelId LoadLevelId() const;
  void SaveWorldSoulsNumber(int souls);
  int LoadWorldSoulsNumber() const;
  void SaveWorldSoulsPosition(float x, float y, float z);
  ek::Vec3 LoadWorldSoulsPosition() const;
  void SaveWorldSoulsSceneId(SceneId sceneId);
  SceneId LoadWorldSoulsSceneId() const;
  void SaveCurrentScene(SceneId sceneId);
  void SaveCurrentScene(SlotId slot, SceneId sceneId);
  SceneId LoadCurrentScene() const;
  SceneId LoadCurrentScene(SlotId slot) const;
  void SaveHeroInventory(const InventorySystem::HeroInventoryData& heroInventory);
  /// nullopt when none is saved (or it cannot be read).
  std::optional<InventorySystem::HeroInventoryData> LoadHeroInventory() const;
  std::optional<InventorySystem::StoreInventoryData> LoadStoreInventory() const;
  /// Item files are named by Inventory + the item's id (item 257 → AA0101.dat).
  void SaveItemData(InventorySystem::ItemId itemId, const ItemData& itemData);
  /// A fresh ItemData when the file is missing. Throws SaveFileError when the file cannot
  /// be read or holds another class (a corrupt save).
  ItemData LoadItemData(InventorySystem::ItemId itemId) const;
  void SaveSceneData(const SceneData& sceneData);
  /// nullopt when the file is missing or holds another class.
  std::optional<SceneData> LoadSceneData() const;

  // ---- slot summaries ----
  /// nullopt when the slot folder does not exist; otherwise scene, play time, score and
  /// deaths loaded with their defaults (the position stays zero).
  std::optional<GameData> LoadGameData(SlotId slot) const;
  std::optional<GameData> LoadGameData() const;
  /// Stores the record's scene, play time and score.
  void SaveGameData(SlotId slot, const GameData& gameData);
  /// A new game in `slot`: afterwards it holds the record's scene, play time and score and
  /// nothing else. One step: after a crash the slot is either as it was or wholly new.
  /// Throws SaveFileError when it fails (the slot stays as it was).
  void ResetSlot(SlotId slot, const GameData& start);
  void SaveGameData(const GameData& gameData);
  /// LoadGameData of Slot0, Slot1 and Slot2.
  std::array<std::optional<GameData>, 3> LoadSlots() const;

  // ---- slot selection and queries ----
  void SetCurrentSlot(SlotId slot) { currentSlot = slot; }
  /// The lowest-numbered existing slot becomes current (unchanged when none exists).
  void SetDefaultSlot();
  bool HasGamesSaved() const;
  bool HasOnlyOnGameSaved() const;
  bool SlotExists(SlotId slot) const;

  // ---- deleting ----
  /// Deletes every file in the slot folder; the folder (and so the slot) stays. A slot
  /// without a folder has nothing to delete.
  void DeleteSaveGame(SlotId slot);
  /// Deletes every file directly in the save root (slot folders are untouched).
  void DeleteSaveGame();
  /// Like DeleteSaveGame(), sparing files whose names contain "Record" or "record";
  /// failures are ignored.
  void DeleteGame();

  // ---- failed writes ----
  /// For callers whose write failed (a full disk, a read-only folder): logs one clear
  /// message for the player until a write succeeds again, and tells every
  /// ISaveFailureReporter. The values saved before stay readable.
  void ReportWriteFailure(const std::exception& failure);
  /// True from a reported failure until the next write that succeeds.
  bool writesFailing() const { return writesFailing_; }

  // ---- scene-object state ----
  /// For every PersistentGameObject of the loaded scenes whose object also carries an
  /// ISavableGameObject: stores its SaveState() under its identifier in the current slot.
  /// An object whose identifier is refused or whose write fails is logged and skipped.
  void SaveGameObjectsState();
  /// Hands each such object its stored state (LoadState), when a file exists.
  void LoadGameObjectsState();
  /// The same scans with OnSaveGame() / OnLoadGame(state).
  void SaveGameState();
  void LoadGameState();

  void declareFields(ek::Fields& f) override { f("saveState", saveState)("loadState", loadState); }
  void awake() override;
  void update() override;

 private:
  std::filesystem::path slotFolder(SlotId slot) const;
  /// The value files SaveGameData writes, by name.
  static std::vector<std::pair<std::string, SavedObject>> gameDataFiles(const GameData& gameData);
  void saveInt(VariableId id, int value) { SaveGameObjectState(id, SavedObject::of(std::int32_t{value})); }
  int loadInt(VariableId id, int defaultValue) const { return LoadGameObjectState<std::int32_t>(id, defaultValue); }
  void saveVector(VariableId id, float x, float y, float z) {
    SaveGameObjectState(id, SavedObject::of(Vector3Serializable{x, y, z}));
  }
  ek::Vec3 loadVector(VariableId id) const;
  void scanSavables(bool saving, bool onGame);
  bool writesFailing_ = false;

  /// The value of type T stored as `id`; nullopt when missing, unreadable (logged) or of
  /// another type.
  template <class T>
  std::optional<T> tryLoadTyped(SlotId slot, const std::string& id) const {
    try {
      std::optional<SavedObject> object = LoadGameObjectState(slot, id);
      return object ? object->as<T>() : std::nullopt;
    } catch (const std::exception& e) {
      ek::logWarning("ERROR EX ", e.what());
      return std::nullopt;
    }
  }
  template <class T>
  T loadTyped(SlotId slot, const std::string& id, T defaultValue) const {
    return tryLoadTyped<T>(slot, id).value_or(std::move(defaultValue));
  }
};

/// Told when saving starts to fail (once until saving works again), with the message the
/// player is shown.
class ISaveFailureReporter {
 public:
  virtual ~ISaveFailureReporter() = default;
  virtual void OnSaveFailed(const std::string& message) = 0;
};

/// Throws std::invalid_argument naming `id` unless it is a plain file name: not empty, no
/// path separator, no "..", no control character.
void checkFileIdentifier(const std::string& id);
