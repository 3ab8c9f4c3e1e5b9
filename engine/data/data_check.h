#pragma once
/// A check of all the game's data before play: every scene and every template the data store
/// knows is built as a scene load or an instantiation would build it, and dropped again
/// (nothing becomes live, no hook runs). A broken file is found at start-up instead of when a
/// portal first leads to it.

#include <string>
#include <vector>

namespace ek {

class World;

struct DataCheckResult {
  std::size_t scenes = 0;
  std::size_t templates = 0;
  /// One message per broken scene or template, naming the file, the object and the field.
  std::vector<std::string> errors;
  bool ok() const { return errors.empty(); }
};

DataCheckResult checkAllData(World& world);

}  // namespace ek
