#pragma once
/// Command-line options of the emberkeep executable.

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

/// What the command line asked for; empty paths mean the defaults below. The demo without
/// --save-dir keeps an empty save folder: it runs in a temporary one, never in the player's.
struct AppOptions {
  /// --headless: no window and no audio device, fixed frame time.
  bool headless = false;
  /// The headless demo: a few hundred frames of the first playable scene, then a summary.
  bool demo = false;
  /// Start in this scene instead of the title scene.
  std::string scene;
  /// --frames: stop after this many frames.
  std::optional<std::uint64_t> frames;
  /// --seed of the world's random source.
  std::uint64_t seed = 1;
  /// --data and --save-dir folders.
  std::filesystem::path dataDir;
  std::filesystem::path saveDir;
  /// --input: a scripted input file that drives the game instead of the devices.
  std::filesystem::path inputFile;
  /// --report and --screenshot files written when the run ends.
  std::filesystem::path reportFile;
  std::filesystem::path screenshotFile;
  /// Play as this platform instead of the one the program runs on ("pc" or "android").
  std::string platform;
  /// --check-data: build every scene and template once, report what is broken, and exit.
  bool checkData = false;
  /// --help / -h: print the usage text and exit.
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
