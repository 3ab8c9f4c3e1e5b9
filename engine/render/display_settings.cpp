/*
 * Reads the display entry over the built-in defaults, checks its ranges, and gives other code the
 * settings in force. The render system's copy is used while there is one, otherwise a shared
 * default object.
 */
#include "engine/render/display_settings.h"

#include <cmath>

#include "engine/core/world.h"
#include "engine/data/data_error.h"
#include "engine/data/project.h"
#include "engine/render/render_system.h"

namespace ek {

DisplaySettings DisplaySettings::fromProject(const Project& project) {
  DisplaySettings d;
  if (!project.raw.contains("display")) return d;
  const auto& j = project.raw["display"];
  // Reports every problem as a DataError, including the JSON library's own type errors caught
  // below.
  auto fail = [](const std::string& what) { throw DataError("project.json: display: " + what); };
  try {
    if (!j.is_object()) fail("expected an object");
    d.width = j.value("width", d.width);
    d.height = j.value("height", d.height);
    d.windowScale = j.value("windowScale", d.windowScale);
    d.title = j.value("title", d.title);
    d.pixelsPerUnit = j.value("pixelsPerUnit", d.pixelsPerUnit);
    if (j.contains("sortingLayers")) d.sortingLayers = j["sortingLayers"].get<std::vector<std::string>>();
  } catch (const nlohmann::json::exception& e) {
    fail(e.what());
  }
  // Checked after reading, so the limits see the final values, whether given or default.
  if (d.width <= 0 || d.height <= 0 || d.width > 8192 || d.height > 8192) fail("width and height must be 1 to 8192 pixels");
  if (d.pixelsPerUnit < 1 || d.pixelsPerUnit > 256) fail("pixelsPerUnit must be 1 to 256");
  if (d.windowScale < 1 || d.windowScale > 8) fail("windowScale must be 1 to 8");
  return d;
}

// At 10 pixels per unit, 1.26 becomes 12.6, rounds to 13 and returns as 1.3.
float DisplaySettings::snapToPixel(float value) const {
  float ppu = static_cast<float>(pixelsPerUnit);
  return std::round(value * ppu) / ppu;
}

const DisplaySettings& DisplaySettings::current() {
  static const DisplaySettings kDefaults;
  if (RenderSystem* r = RenderSystem::current()) return r->display();
  return kDefaults;
}

}  // namespace ek
