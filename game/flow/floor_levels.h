#pragma once
/// Which level (chapter) each floor belongs to, and the level manager a generated floor gets:
/// the floors go to the levels of the level table in order, a run of floors each.

#include <nlohmann/json.hpp>

#include "game/flow/level_id.h"

namespace FloorLevels {

/// Floors per level; the last level takes every floor beyond.
inline constexpr int kFloorsPerLevel = 24;
inline constexpr const char* kLevelMusic = "music/castle.wav";
inline constexpr const char* kBattleMusic = "music/battle.wav";

/// The level of floor `floor` (1 … 243; numbers outside that range clamp to its ends).
LevelId LevelOfFloor(int floor);
/// True on the first floor of its level, where the level's name is shown on arrival.
bool OpensLevel(int floor);
/// The level manager object of floor `floor`.
nlohmann::json LevelManagerForFloor(int floor);

}  // namespace FloorLevels
