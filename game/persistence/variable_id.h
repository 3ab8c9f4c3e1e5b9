#pragma once
// Identifiers of the saved values, grouped by their hexadecimal digits (0x00nn game, 0x01nn
// hero attributes, 0x02nn world, 0x03nn hero inventory, 0xFFnn slot, 0x020000 store,
// 0xAA0000 the base of the item files). Each value's file is named by its six-digit form.

#include <cstdint>

#include "engine/data/enum_names.h"

enum class VariableId : std::int32_t {
  Score = 2,
  TimePlaying = 3,
  DeathsNumber = 4,
  PlayerPosition = 5,
  InitialHp = 257,
  InitialSp = 258,
  InitialMp = 259,
  HeroLevel = 260,
  HeroSouls = 261,
  Vitality = 262,
  Endurance = 263,
  Strength = 264,
  Resistance = 265,
  HeroHearts = 272,
  LevelId = 513,
  WorldSoulsNumber = 514,
  WorldSoulsPosition = 515,
  WorldSoulsSceneId = 516,
  HeroIventory = 769,
  CurrentSlot = 65281,
  CurrentSceneId = 65282,
  StoreInventory = 131072,
  Inventory = 11141120,
};

EK_ENUM_NAMES(VariableId, {"Score", VariableId::Score}, {"TimePlaying", VariableId::TimePlaying},
              {"DeathsNumber", VariableId::DeathsNumber}, {"PlayerPosition", VariableId::PlayerPosition},
              {"InitialHp", VariableId::InitialHp}, {"InitialSp", VariableId::InitialSp},
              {"InitialMp", VariableId::InitialMp}, {"HeroLevel", VariableId::HeroLevel},
              {"HeroSouls", VariableId::HeroSouls}, {"Vitality", VariableId::Vitality},
              {"Endurance", VariableId::Endurance}, {"Strength", VariableId::Strength},
              {"Resistance", VariableId::Resistance}, {"HeroHearts", VariableId::HeroHearts},
              {"LevelId", VariableId::LevelId}, {"WorldSoulsNumber", VariableId::WorldSoulsNumber},
              {"WorldSoulsPosition", VariableId::WorldSoulsPosition},
              {"WorldSoulsSceneId", VariableId::WorldSoulsSceneId}, {"HeroIventory", VariableId::HeroIventory},
              {"CurrentSlot", VariableId::CurrentSlot}, {"CurrentSceneId", VariableId::CurrentSceneId},
              {"StoreInventory", VariableId::StoreInventory}, {"Inventory", VariableId::Inventory})
