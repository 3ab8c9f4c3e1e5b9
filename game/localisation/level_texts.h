#pragma once
/// The names a player reads for the game's levels, in the player's language: the
/// term "level.<LevelId>" ("level.CursedForest"). The level table keeps its own
/// English names, which floors use to name their level; a name no catalogue has
/// shows as the table writes it.

#include <string>

#include "game/flow/level_data.h"

/// "level.CursedForest".
std::string LevelNameTerm(LevelId id);
/// "Bosque Maldito" for the table's Cursed Forest in Spanish.
std::string LevelNameText(const LevelData& level);
/// The same for a level named as the table names it (a floor's level manager); a
/// name that is not in the table comes back as it is.
std::string LevelNameText(const std::string& tableName);
