#pragma once
/// Command-line options of the emberkeep executable.

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

struct AppOptions {
  bool headless = false;
  /// The headless demo: a few hundred frames of the first playable scene, then a summary.
  bool demo = false;
  /// Start in this scene instead of the title scene.
  std::string scene;
  std::optional<std::uint64_t> frames;
  std::uint64_t seed = 1;
  std::filesystem::path dataDir;
  std::filesystem::path saveDir;
  std::filesystem::path inputFile;
  std::filesystem::path reportFile;
  std::filesystem::path screenshotFile;
  /// Play as this platform instead of the one the program runs on ("pc" or "android").
  std::string platform;
  bool help = false;
};

/// Parses the arguments; throws std::invalid_argument with a one-line message on bad ones.
AppOptions parseOptions(const std::vector<std::string>& args);
/// The usage text.
std::string usage();
/// The folder the game data is read from when --data is not given: the data folder next to
/// the sources this program was built from, or ./data.
std::filesystem::path defaultDataDir();
/// The per-user folder for save files when --save-dir is not given.
std::filesystem::path defaultSaveDir();
