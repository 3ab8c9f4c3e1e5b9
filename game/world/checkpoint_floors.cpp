/*
 * Builds the fireplace's scene object for floors divisible by three, 0 included, and nothing for
 * the others.
 */
#include "game/world/checkpoint_floors.h"

namespace CheckpointFloors {

std::optional<nlohmann::json> FirePlaceForFloor(int floor) {
  if (floor % kFloorsBetweenFirePlaces != 0) return std::nullopt;
  return nlohmann::json{{"name", "FirePlace"}, {"template", kFirePlaceTemplate}, {"position", {kFirePlaceX, 0}}};
}

}  // namespace CheckpointFloors
