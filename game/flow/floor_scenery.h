#pragma once
/// What dresses a generated floor besides its terrain, as scene-document JSON: the camera area that
/// keeps the view inside the floor's walls (and, later, its background layers).

#include <nlohmann/json.hpp>

#include "engine/core/math.h"

namespace FloorScenery {

/// A camera area over the world rectangle from `min` to `max` that the hero activates.
nlohmann::json CameraArea(ek::Vec2 min, ek::Vec2 max);

/// The objects of a floor's background: the sky kept across floors and the floor's own layers.
nlohmann::json Backgrounds();

}  // namespace FloorScenery
