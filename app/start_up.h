#pragma once
/// What the executable checks and prepares before the first frame: the whole data folder
/// (every scene and template builds), the start scene named on the command line, and the
/// temporary save folder of a run that must not touch the player's saves.

#include <filesystem>
#include <string>
#include <vector>

#include "engine/core/world.h"

/// A folder of its own under the system's temporary folder, removed with everything in it
/// when this goes out of scope.
class TemporaryFolder {
 public:
  /// Throws std::runtime_error when no folder can be made.
  explicit TemporaryFolder(const std::string& prefix);
  ~TemporaryFolder();
  TemporaryFolder(const TemporaryFolder&) = delete;
  TemporaryFolder& operator=(const TemporaryFolder&) = delete;
  const std::filesystem::path& path() const { return path_; }

 private:
  std::filesystem::path path_;
};

/// Names for a message, with runs of numbered names shortened: "Floor1 … Floor243, MainScreen".
std::string listNames(const std::vector<std::string>& names);

/// Checks all of `world`'s data; prints every problem to stderr and returns false when any.
/// With `verbose`, a good result is said on stdout too.
bool dataIsSound(ek::World& world, bool verbose);

/// False (with a message listing the scenes there are) when `scene` does not exist.
bool sceneIsKnown(ek::World& world, const std::string& scene);
