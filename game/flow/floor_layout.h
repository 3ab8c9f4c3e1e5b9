#pragma once
/// The pieces floor scenes are made of, as scene-document JSON: the camera, solid blocks,
/// one-way platforms, the two scene portals and room doors. The hand-made floors in
/// data/scenes use the same conventions: the ground's top at y = 0, the arrival portal at
/// x = 0 with the hero appearing 1.5 units to its right, the exit portal at the far end.

#include <nlohmann/json_fwd.hpp>
#include <string>

#include "engine/core/math.h"

namespace FloorLayout {

/// Template paths of the portal and the room door.
inline constexpr const char* kScenePortalTemplate = "Portals/ScenePortal";
inline constexpr const char* kRoomDoorTemplate = "Portals/RoomDoor";
/// A portal's centre above the ground (its door is 3 units tall, standing on the ground).
inline constexpr float kPortalCentreY = 1.5f;
/// From the arrival portal to where the hero appears.
inline constexpr ek::Vec2 kSpawnOffset{1.5f, -0.5f};

/// The game manager, so a floor started on its own (tests, --scene) has one; when one is
/// already running, this copy removes itself.
nlohmann::json GameManager();
/// The main camera, looking at (x, y).
nlohmann::json MainCamera(ek::Vec2 at);
/// A solid box: `centre` and `size` in world units, on the "Ground" or "Wall" layer (both
/// tagged "Ground", which is what the hero's feet and the enemies look for).
nlohmann::json Block(const std::string& name, ek::Vec2 centre, ek::Vec2 size, const char* layer, ek::Color color);
/// A one-way platform 0.3 units thick whose top is at `top`, centred on x.
nlohmann::json Platform(const std::string& name, float x, float top, float width);
/// The arrival portal standing on the ground at x.
nlohmann::json ArrivalPortal(float x);
/// The exit portal standing on the ground at x.
nlohmann::json ExitPortal(float x);
/// A room door standing on the ground at x, with a wall above it up to `wallTop`.
nlohmann::json RoomDoor(const std::string& name, float x, float wallTop);

}  // namespace FloorLayout
