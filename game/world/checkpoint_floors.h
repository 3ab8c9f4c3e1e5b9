#pragma once
/// Where the generated floors have their checkpoint: every third floor, a fireplace a few
/// steps past the arrival portal, clear of the portal's door and of the first enemies.

#include <nlohmann/json.hpp>
#include <optional>

namespace CheckpointFloors {

inline constexpr const char* kFirePlaceTemplate = "World/FirePlace";
inline constexpr int kFloorsBetweenFirePlaces = 3;
/// The fireplace's x on its floor (the arrival portal stands at 0, the hero appears at 1.5).
inline constexpr float kFirePlaceX = 4.5f;

/// The fireplace object of floor `floor`, or nothing when the floor has none.
std::optional<nlohmann::json> FirePlaceForFloor(int floor);

}  // namespace CheckpointFloors
