/*
 * Turns a level's id into a translation term and finds its displayed name, either from the level
 * record or from its table name.
 */
#include "game/localisation/level_texts.h"

#include "game/flow/level_repository.h"
#include "game/localisation/localisation.h"

std::string LevelNameTerm(LevelId id) { return "level." + ek::enumName(id); }

std::string LevelNameText(const LevelData& level) {
  // An unnamed level stays blank without any lookup.
  return level.levelName.empty() ? std::string() : trOr(LevelNameTerm(level.levelId), level.levelName);
}

std::string LevelNameText(const std::string& tableName) {
  for (const LevelData& level : LevelRepository::GetAllLevels())
    if (level.levelName == tableName) return LevelNameText(level);
  return tableName;
}
