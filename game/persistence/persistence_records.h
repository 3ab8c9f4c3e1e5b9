#pragma once
// The records of the final-boss persistence component (plain, unscrambled files).

#include <cstdint>

#include "engine/core/math.h"
#include "game/ai/final_boss_id.h"

namespace Persistence {

struct VectorSerializable3 {
  float x = 0, y = 0, z = 0;
  ek::Vec3 ToVector() const { return {x, y, z}; }
  bool operator==(const VectorSerializable3&) const = default;
};

struct GameData {
  std::int32_t currentScene = 0;  ///< a scene id
  VectorSerializable3 playerLastPosition;
  float timePlaying = 0;  ///< seconds
  std::int32_t deaths = 0;
  bool operator==(const GameData&) const = default;
};

struct FinalBossStateData {
  FinalBossId finalBossId = FinalBossId::None;
  bool dead = false;
  bool operator==(const FinalBossStateData&) const = default;
};

}  // namespace Persistence
