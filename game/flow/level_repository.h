#pragma once
/// The fixed table of the game's named levels, in chapter order. Built once, on first use,
/// and never changed.

#include <vector>

#include "game/flow/level_data.h"

class LevelRepository {
 public:
  /// The entry of `levelId`; an empty record (id 0, empty texts) for an id not in the table.
  static LevelData GetLevelData(LevelId levelId);
  /// Every level, in chapter order.
  static const std::vector<LevelData>& GetAllLevels();
};
