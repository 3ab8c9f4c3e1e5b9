/*
 * Builds each known scene and template through one SceneBuilder and turns every failure into a
 * message, so one broken document does not hide the next.
 */
#include "engine/data/data_check.h"

#include "engine/core/world.h"
#include "engine/data/data_error.h"
#include "engine/data/scene_builder.h"

namespace ek {

DataCheckResult checkAllData(World& world) {
  DataCheckResult result;
  SceneBuilder builder(world);
  auto attempt = [&](const std::string& what, auto&& build) {
    try {
      build();
    } catch (const DataError& e) {
      result.errors.emplace_back(e.what());
    } catch (const std::exception& e) {  // a loader that let a library error through
      // Only a DataError carries its own location, so other exceptions get the label in front.
      result.errors.push_back(what + ": " + e.what());
    }
  };
  for (const std::string& name : world.data().sceneNames()) {
    attempt("scene \"" + name + "\"", [&] { builder.buildScene(name); });
    // Failed builds count too.
    ++result.scenes;
  }
  for (const std::string& path : world.data().templatePaths()) {
    attempt("template \"" + path + "\"", [&] { builder.buildTemplate(path); });
    ++result.templates;
  }
  return result;
}

}  // namespace ek
