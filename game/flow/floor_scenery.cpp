/*
 * Builds the camera area and background entries of a floor as JSON for the scene loader.
 */
#include "game/flow/floor_scenery.h"

namespace FloorScenery {

nlohmann::json CameraArea(ek::Vec2 min, ek::Vec2 max) {
  // The corners are written unchecked, so `min` must be the lower left one.
  nlohmann::json boundary = {{"boundaryX", {{"min", min.x}, {"max", max.x}}},
                             {"boundaryY", {{"min", min.y}, {"max", max.y}}}};
  return {{"name", "CameraArea"},
          {"components", {{{"type", "AreaManager"}, {"targetMask", {"Player"}}, {"boundaryData", boundary}}}}};
}

// Returns an array of two objects; add its elements, not the array, to a scene's list.
nlohmann::json Backgrounds() {
  return {{{"name", "Background"}, {"template", "Game/Background"}},
          {{"name", "Backgrounds"}, {"template", "Backgrounds/FloorBackgrounds"}}};
}

}  // namespace FloorScenery
