#pragma once
// The small records the save slots hold besides numbers, enumerations and the inventory.

#include <cstdint>

#include "game/flow/scene_id.h"

/// A saved position.
struct Vector3Serializable {
  float x = 0, y = 0, z = 0;
  bool operator==(const Vector3Serializable&) const = default;
};

/// A scene's saved state; it has no members.
struct SceneData {
  bool operator==(const SceneData&) const = default;
};

/// One slot's summary, assembled from its value files (never stored whole).
struct GameData {
  float timePlaying = 0;  ///< seconds
  std::int32_t score = 0;
  std::int32_t deathsNumber = 0;
  SceneId currentSceneId = SceneId::Floor1;
  Vector3Serializable playerPosition;
  bool operator==(const GameData&) const = default;
};

// Records a scene object may store as its state; no component of the game uses them yet.
struct SerializableVector3 {
  float x = 0, y = 0, z = 0;
  bool operator==(const SerializableVector3&) const = default;
};
struct HeroData {
  std::int32_t gold = 0;
  std::int32_t health = 0;
  SerializableVector3 currentPosition;
  bool operator==(const HeroData&) const = default;
};
struct DoorData {
  bool isClosed = false;
  bool operator==(const DoorData&) const = default;
};
