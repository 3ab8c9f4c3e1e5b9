/*
 * Maps a floor number to an index in the level table; the level, the name shown and the arrival
 * text all follow from that index.
 */
#include "game/flow/floor_levels.h"

#include <algorithm>

#include "game/flow/level_repository.h"

namespace FloorLevels {

namespace {
int levelIndex(int floor) {
  const int levels = static_cast<int>(LevelRepository::GetAllLevels().size());
  // Floors 1 to 24 give 0 and floor 25 gives 1. The table must not be empty, as the clamp needs an
  // upper bound of at least 0.
  return std::clamp((std::max(floor, 1) - 1) / kFloorsPerLevel, 0, levels - 1);
}
}  // namespace

LevelId LevelOfFloor(int floor) {
  return LevelRepository::GetAllLevels()[static_cast<std::size_t>(levelIndex(floor))].levelId;
}

// Floor 1 is named separately because floor 0 clamps to the same index, so the comparison alone
// would be false.
bool OpensLevel(int floor) { return floor <= 1 || levelIndex(floor - 1) != levelIndex(floor); }

nlohmann::json LevelManagerForFloor(int floor) {
  return {{"name", "LevelManager"},
          {"components",
           {{{"type", "LevelManager"},
             {"levelName", LevelRepository::GetLevelData(LevelOfFloor(floor)).levelName},
             {"showLevelTextOnStart", OpensLevel(floor)},
             {"levelMusic", kLevelMusic},
             {"battleMusic", kBattleMusic}}}}};
}

}  // namespace FloorLevels
