#pragma once
// A second, simpler persistence beside the save slots: one whole-game record and one record
// per final boss, plain (unscrambled) MS-NRBF files in a folder of its own ("slot0" under
// the persistent data folder — not the save system's "Slot0"). It can put the hero back at
// the recorded position right after a scene change.

#include <filesystem>
#include <optional>
#include <string>

#include "engine/core/component.h"
#include "game/ai/final_boss_id.h"
#include "game/flow/state_reporters.h"
#include "game/persistence/persistence_records.h"

namespace Persistence {

class GamePersistenceSystem : public ek::Component, public ISceneStateReporter {
  EK_COMPONENT(GamePersistenceSystem)
 public:
  static constexpr const char* kTemplatePath = "Game/GamePersistenceSystem";

  /// The singleton (found in the loaded scenes or made from its template).
  static GamePersistenceSystem* instance();

  /// The folder under the persistent data folder.
  std::string slot = "slot0";
  /// Set when a loaded record should reposition the hero at the next scene change.
  bool updatePlayerPosition = false;

  /// Creates the folder when it does not exist.
  void CheckCurrentSlot();
  /// Writes "game.data" (replacing it). Throws SaveFileError on failure (the old file stays).
  void SaveGame(const GameData& gameData);
  /// nullopt when the file is missing or holds another class; throws SaveFileError when it
  /// cannot be read.
  std::optional<GameData> LoadGame();
  /// LoadGame, and when a record was read, reposition the hero at the next scene change.
  std::optional<GameData> LoadGameAndUpdatePlayerPosition();
  /// Writes "fbs<boss name>.data".
  void SaveFinalBossState(const FinalBossStateData& finalBossStateData);
  /// nullopt when the file is missing or holds another class.
  std::optional<FinalBossStateData> LoadFinalBossState(FinalBossId finalBossId);
  /// Deletes every file in the folder.
  void DeleteGame();

  /// Starts the reposition routine when a loaded record asked for it.
  void OnLoadSceneStart() override;
  void OnNewSceneLoaded() override {}

  void declareFields(ek::Fields& f) override { f("slot", slot)("updatePlayerPosition", updatePlayerPosition); }
  void awake() override;

  std::filesystem::path folder() const;

 private:
  ek::Routine _UpdatePlayerPosition();
  std::filesystem::path gameFile() const { return folder() / "game.data"; }
  std::filesystem::path bossFile(FinalBossId id) const;
};

}  // namespace Persistence
