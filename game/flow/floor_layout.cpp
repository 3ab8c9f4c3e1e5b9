#include "game/flow/floor_layout.h"

namespace FloorLayout {

namespace {
nlohmann::json xy(ek::Vec2 v) { return {v.x, v.y}; }
nlohmann::json rgba(ek::Color c) { return {c.r, c.g, c.b, c.a}; }
constexpr float kPlatformThickness = 0.3f;
constexpr ek::Color kPlatformTint{1, 1, 1, 1};
constexpr const char* kTiles = "art/tiles/Castle.look#";

/// A sprite tiled with one of the castle's tile sets, tinted.
nlohmann::json TiledSprite(ek::Vec2 size, const std::string& tileSet, ek::Color tint) {
  return {{"type", "SpriteRenderer"}, {"size", xy(size)}, {"sprite", kTiles + tileSet}, {"tiled", true}, {"color", rgba(tint)}};
}
}  // namespace

nlohmann::json GameManager() { return {{"name", "GameManager"}, {"template", "Game/GameManager"}}; }

nlohmann::json MainCamera(ek::Vec2 at) {
  return {{"name", "Main Camera"},
          {"tag", "MainCamera"},
          {"position", {at.x, at.y, -120}},
          {"components", {{{"type", "Camera"}, {"orthographicSize", 6}}, {{"type", "CameraController"}, {"separation_y", 2}}}}};
}

nlohmann::json Block(const std::string& name, ek::Vec2 centre, ek::Vec2 size, const char* layer, ek::Color color) {
  return {{"name", name},
          {"tag", "Ground"},
          {"layer", layer},
          {"position", xy(centre)},
          {"components",
           {{{"type", "RigidBody2D"}, {"bodyType", "Static"}},
            {{"type", "BoxCollider2D"}, {"size", xy(size)}},
            TiledSprite(size, std::string(layer) == "Wall" ? "StoneWall" : "StoneFloor", color)}}};
}

nlohmann::json Platform(const std::string& name, float x, float top, float width) {
  ek::Vec2 size{width, kPlatformThickness};
  return {{"name", name},
          {"tag", "Ground"},
          {"layer", "Platform"},
          {"position", {x, top - kPlatformThickness / 2}},
          {"components",
           {{{"type", "RigidBody2D"}, {"bodyType", "Static"}},
            {{"type", "BoxCollider2D"}, {"size", xy(size)}, {"usedByEffector", true}},
            {{"type", "PlatformEffector2D"}},
            TiledSprite(size, "Planks", kPlatformTint)}}};
}

nlohmann::json Foundation(ek::Vec2 topCentre, float width) {
  constexpr float kDepth = 4;
  nlohmann::json sprite = TiledSprite({width, kDepth}, "StoneWall", {0.62f, 0.6f, 0.68f, 1});
  sprite["sortingOrder"] = -1;
  return {{"name", "Foundation"}, {"position", {topCentre.x, topCentre.y - kDepth / 2}}, {"components", {sprite}}};
}

nlohmann::json Torch(const std::string& name, ek::Vec2 at) {
  return {{"name", name},
          {"position", xy(at)},
          {"components",
           {{{"type", "SpriteRenderer"}, {"sortingLayer", "Background"}, {"sortingOrder", 2}},
            {{"type", "Animator"}, {"look", "art/props/Torch.look"}, {"states", {{{"name", "Idle"}, {"frameRate", 8}}}}}}}};
}

nlohmann::json ArrivalPortal(float x) {
  return {{"name", "ArrivalPortal"},
          {"template", kScenePortalTemplate},
          {"position", {x, kPortalCentreY}},
          {"fields", {{"ScenePortal", {{"spawnPosition", "SpawnPosition"}}}}},
          {"children", {{{"name", "SpawnPosition"}, {"position", xy(kSpawnOffset)}}}}};
}

nlohmann::json ExitPortal(float x) {
  return {{"name", "ExitPortal"}, {"template", kScenePortalTemplate}, {"position", {x, kPortalCentreY}}};
}

nlohmann::json RoomDoor(const std::string& name, float x, float wallTop) {
  // The door is 3 tall on the ground; the wall fills the rest of the way up.
  constexpr float kDoorHeight = 3;
  float wallHeight = wallTop - kDoorHeight;
  return {{"name", name},
          {"template", kRoomDoorTemplate},
          {"position", {x, kDoorHeight / 2}},
          {"children",
           {Block("WallAbove", {0, kDoorHeight / 2 + wallHeight / 2}, {1, wallHeight}, "Wall", {0.3f, 0.28f, 0.32f, 1})}}};
}

}  // namespace FloorLayout
