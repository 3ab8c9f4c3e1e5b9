/*
 * Keeps one game record and one record per boss as files in the slot folder; each save creates the
 * folder first and each load goes through loadRecord(). Repositioning runs in stages:
 * LoadGameAndUpdatePlayerPosition() sets a flag, OnLoadSceneStart() consumes it and starts a
 * routine, and the routine waits, reads the record again and moves the hero.
 */
#include "game/persistence/game_persistence_system.h"

#include <cmath>

#include "engine/core/game_object.h"
#include "engine/core/singleton.h"
#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "game/persistence/save_file.h"
#include "game/persistence/save_schema.h"

namespace fs = std::filesystem;

namespace Persistence {

namespace {
/// How long after the scene change the hero is repositioned (seconds).
constexpr float kRepositionDelay = 0.1f;

// The schema and Scrambling::Plain here must match what the save methods pass, or the files they
// write could not be read back.
template <class T>
std::optional<T> loadRecord(const fs::path& file) {
  std::optional<SavedObject> object = readSavedObject(file, gamePersistenceSchema(), Scrambling::Plain);
  return object ? object->as<T>() : std::nullopt;
}
}  // namespace

GamePersistenceSystem* GamePersistenceSystem::instance() { return ek::singletonInstance<GamePersistenceSystem>(); }

void GamePersistenceSystem::awake() {
  // Registers itself when it is the first; a later one stays as a plain component.
  ek::registerSingletonIfFree(this);
}

fs::path GamePersistenceSystem::folder() const { return world().options().saveDir / slot; }

fs::path GamePersistenceSystem::bossFile(FinalBossId id) const { return folder() / ("fbs" + ek::enumName(id) + ".data"); }

void GamePersistenceSystem::CheckCurrentSlot() {
  // With an error_code, create_directories reports failure without throwing its own exception, so
  // callers see a SaveFileError. A folder that already exists is no error.
  std::error_code ec;
  fs::create_directories(folder(), ec);
  if (ec) throw SaveFileError(folder().string() + ": the folder cannot be created: " + ec.message());
}

void GamePersistenceSystem::SaveGame(const GameData& gameData) {
  CheckCurrentSlot();
  ek::logInfo("saving ", gameFile().string());
  writeSavedObject(gameFile(), SavedObject::of(gameData), gamePersistenceSchema(), Scrambling::Plain);
}

std::optional<GameData> GamePersistenceSystem::LoadGame() { return loadRecord<GameData>(gameFile()); }

std::optional<GameData> GamePersistenceSystem::LoadGameAndUpdatePlayerPosition() {
  std::optional<GameData> data = LoadGame();
  if (data) updatePlayerPosition = true;
  return data;
}

void GamePersistenceSystem::SaveFinalBossState(const FinalBossStateData& finalBossStateData) {
  CheckCurrentSlot();
  writeSavedObject(bossFile(finalBossStateData.finalBossId), SavedObject::of(finalBossStateData), gamePersistenceSchema(),
                   Scrambling::Plain);
}

std::optional<FinalBossStateData> GamePersistenceSystem::LoadFinalBossState(FinalBossId finalBossId) {
  return loadRecord<FinalBossStateData>(bossFile(finalBossId));
}

void GamePersistenceSystem::DeleteGame() {
  // Makes sure the folder exists, because directory_iterator throws on a missing one. Only regular
  // files directly in it are removed; subfolders and their contents stay.
  CheckCurrentSlot();
  for (const fs::directory_entry& entry : fs::directory_iterator(folder()))
    if (entry.is_regular_file()) fs::remove(entry.path());
}

void GamePersistenceSystem::OnLoadSceneStart() {
  if (!updatePlayerPosition) return;
  // Cleared before the routine starts, so one load moves the hero at one scene change and not at
  // the ones after it.
  updatePlayerPosition = false;
  startRoutine(_UpdatePlayerPosition());
}

ek::Routine GamePersistenceSystem::_UpdatePlayerPosition() {
  co_await ek::Wait(kRepositionDelay);
  // Read from disk only now, so a save made during the wait supplies the position.
  std::optional<GameData> data = LoadGame();
  ek::GameObject* hero = world().findWithTag("Player");
  if (!data || !hero) co_return;
  ek::Vec3 at = data->playerLastPosition.ToVector();
  if (std::isfinite(at.x) && std::isfinite(at.y) && std::isfinite(at.z)) hero->transform().setPosition(at);
  else ek::logWarning(gameFile().string(), ": the recorded position is not finite; the hero stays where it is");
}

}  // namespace Persistence
