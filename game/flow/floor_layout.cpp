/*
 * Describes scene objects as JSON; nothing is created here. Each function returns one object for a
 * scene's list, and positions are centres, so heights measured from the ground at y = 0 are
 * converted by half the object's size. Portals and doors name a template and add only what
 * differs, while blocks and platforms spell out their components.
 */
#include "game/flow/floor_layout.h"

namespace FloorLayout {

namespace {
// Two numbers in braces become a JSON array. A braced list becomes an object only when every
// element is a pair that starts with a string.
nlohmann::json xy(ek::Vec2 v) { return {v.x, v.y}; }
nlohmann::json rgba(ek::Color c) { return {c.r, c.g, c.b, c.a}; }
constexpr float kPlatformThickness = 0.3f;
constexpr ek::Color kPlatformColor{0.55f, 0.42f, 0.3f, 1};
}  // namespace

nlohmann::json GameManager() { return {{"name", "GameManager"}, {"template", "Game/GameManager"}}; }

nlohmann::json MainCamera(ek::Vec2 at) {
  return {{"name", "Main Camera"},
          {"tag", "MainCamera"},
          {"position", {at.x, at.y, -120}},
          {"components", {{{"type", "Camera"}, {"orthographicSize", 6}}, {{"type", "CameraController"}, {"separation_y", 2}}}}};
}

nlohmann::json Block(const std::string& name, ek::Vec2 centre, ek::Vec2 size, const char* layer, ek::Color color) {
  // Collider and picture share one size, so what is seen is what is solid. A block 1 tall centred
  // at y = -0.5 has its top at the ground line.
  return {{"name", name},
          {"tag", "Ground"},
          {"layer", layer},
          {"position", xy(centre)},
          {"components",
           {{{"type", "RigidBody2D"}, {"bodyType", "Static"}},
            {{"type", "BoxCollider2D"}, {"size", xy(size)}},
            {{"type", "SpriteRenderer"}, {"size", xy(size)}, {"color", rgba(color)}}}}};
}

nlohmann::json Platform(const std::string& name, float x, float top, float width) {
  ek::Vec2 size{width, kPlatformThickness};
  // The position is the centre: a top of 5 puts it at 4.85, and the box reaches from 4.7 to 5. The
  // collider must be marked for the effector, or the platform would be solid from every side.
  return {{"name", name},
          {"tag", "Ground"},
          {"layer", "Platform"},
          {"position", {x, top - kPlatformThickness / 2}},
          {"components",
           {{{"type", "RigidBody2D"}, {"bodyType", "Static"}},
            {{"type", "BoxCollider2D"}, {"size", xy(size)}, {"usedByEffector", true}},
            {{"type", "PlatformEffector2D"}},
            {{"type", "SpriteRenderer"}, {"size", xy(size)}, {"color", rgba(kPlatformColor)}}}}};
}

nlohmann::json ArrivalPortal(float x) {
  // The `spawnPosition` field refers to the child by name, so the two strings must stay equal. The
  // child's offset counts from the portal's centre: with the portal at x = 0 the hero appears at
  // (1.5, 1).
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
  // `wallTop` must be above 3, or the wall gets no height. For 10 the wall is 7 tall and its
  // centre is 5 above the door's centre, at y = 6.5, so it spans 3 to 10.
  float wallHeight = wallTop - kDoorHeight;
  return {{"name", name},
          {"template", kRoomDoorTemplate},
          {"position", {x, kDoorHeight / 2}},
          {"children",
           {Block("WallAbove", {0, kDoorHeight / 2 + wallHeight / 2}, {1, wallHeight}, "Wall", {0.3f, 0.28f, 0.32f, 1})}}};
}

}  // namespace FloorLayout
