/*
 * Reads the settings JSON into a Project that starts from the struct's defaults, so an absent key
 * keeps its default. Layers are read before ignoreCollisions because the pairs are looked up by
 * name in the table just filled. Wrong shapes and exceptions of the JSON library alike leave as
 * DataError with the file name in front.
 */
#include "engine/data/project.h"

#include "engine/data/data_error.h"
#include "engine/data/fields.h"

namespace ek {

// The lowest index wins when a name repeats. An empty name never matches, or it would find the
// first unnamed layer.
int Project::layer(std::string_view name) const {
  for (std::size_t i = 0; i < layerNames.size(); ++i)
    if (!name.empty() && layerNames[i] == name) return static_cast<int>(i);
  return -1;
}

Project Project::fromJson(const nlohmann::json& j, const std::string& file) {
  auto fail = [&](const std::string& what) -> void { throw DataError(file + ": " + what); };
  Project p;
  p.raw = j;
  if (!j.is_object()) fail("expected an object");
  try {
    if (j.contains("layers")) {
      const auto& layers = j["layers"];
      if (!layers.is_array() || layers.size() > 32) fail("layers: expected a list of at most 32 names");
      // A given list replaces the whole table, including the "Default" name of layer 0.
      p.layerNames = {};
      for (std::size_t i = 0; i < layers.size(); ++i) p.layerNames[i] = layers[i].get<std::string>();
    }
    if (j.contains("ignoreCollisions")) {
      for (const auto& pair : j["ignoreCollisions"]) {
        if (!pair.is_array() || pair.size() != 2) fail("ignoreCollisions: expected pairs of layer names");
        int a = p.layer(pair[0].get<std::string>()), b = p.layer(pair[1].get<std::string>());
        if (a < 0 || b < 0) fail("ignoreCollisions: unknown layer in " + pair.dump());
        // Both masks are cleared so that layersCollide gives the same answer in either order. For
        // layers 2 and 5, mask 2 loses bit 5 (0x20) and mask 5 loses bit 2 (0x04).
        p.collisionMasks[static_cast<std::size_t>(a)] &= ~(1u << b);
        p.collisionMasks[static_cast<std::size_t>(b)] &= ~(1u << a);
      }
    }
    FieldContext ctx(p, file);
    auto number = [&](const char* field, const nlohmann::json& v) {
      ctx.field = field;
      return static_cast<float>(dataNumber(v, ctx));
    };
    if (j.contains("gravity")) p.gravity = {number("gravity", j["gravity"].at(0)), number("gravity", j["gravity"].at(1))};
    if (j.contains("physicsStep")) p.physicsStep = number("physicsStep", j["physicsStep"]);
    // Tested after the narrowing to float, so 1e-50, which becomes 0, is refused too.
    if (p.physicsStep <= 0) fail("physicsStep: must be positive");
    if (j.contains("headlessFrameTime")) p.headlessFrameTime = number("headlessFrameTime", j["headlessFrameTime"]);
    if (p.headlessFrameTime <= 0) fail("headlessFrameTime: must be positive");
    if (j.contains("titleScene")) p.titleScene = j["titleScene"].get<std::string>();
    if (j.contains("demoScenes")) p.demoScenes = j["demoScenes"].get<std::vector<std::string>>();
    if (j.contains("input")) p.input = j["input"];
  } catch (const nlohmann::json::exception& e) {
    throw DataError(file + ": " + e.what());
  }
  return p;
}

}  // namespace ek
