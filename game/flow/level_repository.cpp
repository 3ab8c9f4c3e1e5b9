/*
 * Looks levels up by a linear search through one shared table, which callers can read by reference
 * or query for a copy of a single entry.
 */
#include "game/flow/level_repository.h"

#include <algorithm>

const std::vector<LevelData>& LevelRepository::GetAllLevels() {
  static const std::vector<LevelData> levels = {
      {LevelId::CursedForest, "Cursed Forest", ""},
      {LevelId::TheVillage, "The Village", ""},
      {LevelId::TheClockTower, "The Clock Tower", ""},
      {LevelId::TheBridge, "The Bridge", ""},
      {LevelId::TheCave, "The Cave", ""},
      // Its own name, rather than a second "The Cave".
      {LevelId::TheMountains, "The Mountains", ""},
      {LevelId::CastleEntrance, "Castle Entrance", ""},
      {LevelId::MainTower, "Main Tower", ""},
      {LevelId::BigRoom, "Big Room", ""},
      {LevelId::BeastTower, "The Beast Tower", ""},
  };
  return levels;
}

LevelData LevelRepository::GetLevelData(LevelId levelId) {
  const auto& levels = GetAllLevels();
  // No entry has id 0, so looking up the empty record's own id also ends at the empty record.
  auto found = std::find_if(levels.begin(), levels.end(), [&](const LevelData& l) { return l.levelId == levelId; });
  return found != levels.end() ? *found : LevelData{};
}
