#pragma once
/// Display settings from the "display" entry of data/project.json: the fixed logical
/// resolution everything is drawn at, the initial window size and title, and the world's
/// sorting layers. Missing entries keep the defaults below.

#include <string>
#include <vector>

#include "engine/core/math.h"

namespace ek {

struct Project;

struct DisplaySettings {
  /// Logical resolution in pixels; a resized window scales it, keeping the aspect ratio.
  int width = 640;
  int height = 360;
  /// Initial window size as a multiple of the logical resolution.
  int windowScale = 2;
  /// Pixels of art per world unit: pictures drawn from looks are this many pixels to a world
  /// unit, and sprites and the camera sit on this grid so that art pixels stay whole.
  int pixelsPerUnit = 10;
  std::string title = "Emberkeep";
  /// World sorting layers from back to front; a renderer on an unknown layer draws on "Default".
  std::vector<std::string> sortingLayers{"Background", "Default", "Foreground"};

  /// `value` (world units) moved to the nearest art pixel.
  float snapToPixel(float value) const;

  float aspect() const { return static_cast<float>(width) / static_cast<float>(height); }

  /// Reads project.raw["display"]; throws DataError naming project.json on bad values.
  static DisplaySettings fromProject(const Project& project);
  /// The settings of the current world (defaults when no world is current).
  static const DisplaySettings& current();
};

}  // namespace ek
