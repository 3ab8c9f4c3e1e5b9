#pragma once
// The classes each kind of save file may hold, with their exact member layout: the
// reader's whitelist and the writer's layout in one place.

#include <string_view>

#include "engine/serialization/nrbf_schema.h"

/// The game's code library as the files name it.
inline constexpr std::string_view kGameLibraryName = "Emberkeep, Version=0.0.0.0, Culture=neutral, PublicKeyToken=null";

/// Full type name of the generic list of slots (a system class naming a game class).
std::string slotListClassName();

/// The value files of the save slots: boxed integers and floats, scene and level ids,
/// positions, item records, the hero and store inventories, scene-object records.
const ek::nrbf::Schema& saveSlotSchema();

/// The final-boss persistence files: the whole-game record and the boss records.
const ek::nrbf::Schema& gamePersistenceSchema();
