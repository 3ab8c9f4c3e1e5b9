#pragma once
/// One named level (a chapter of floors): its identifier and the texts the chapter screen
/// shows.

#include <string>

#include "game/flow/level_id.h"

struct LevelData {
  /// 0 for the empty record handed out for an unknown level.
  LevelId levelId = static_cast<LevelId>(0);
  std::string levelName;
  std::string levelDescription;
};
