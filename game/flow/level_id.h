/*
 * Gives each level a fixed number and a text name; the numbers have a gap, so code can't step from
 * one level to the next by adding 1.
 */
#pragma once
// The game's levels (groups of floors), numbered from 0x0101 in hexadecimal-grouped form.

#include <cstdint>

#include "engine/data/enum_names.h"

enum class LevelId : std::int32_t {
  CursedForest = 257,
  TheVillage = 258,
  TheClockTower = 259,
  TheBridge = 260,
  TheCave = 261,
  TheMountains = 262,
  CastleEntrance = 263,
  MainTower = 264,
  BigRoom = 265,
  // In hexadecimal BigRoom is 0x109 and this is 0x110, so 266 to 271 name no level.
  BeastTower = 272,
};

EK_ENUM_NAMES(LevelId, {"CursedForest", LevelId::CursedForest}, {"TheVillage", LevelId::TheVillage},
              {"TheClockTower", LevelId::TheClockTower}, {"TheBridge", LevelId::TheBridge}, {"TheCave", LevelId::TheCave},
              {"TheMountains", LevelId::TheMountains}, {"CastleEntrance", LevelId::CastleEntrance},
              {"MainTower", LevelId::MainTower}, {"BigRoom", LevelId::BigRoom}, {"BeastTower", LevelId::BeastTower})
