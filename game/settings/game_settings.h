#pragma once
/// The player's settings: music and effects volume, fullscreen, the language, and the keys
/// and game-pad buttons of every named input. They live in "settings.json" in the save folder, written
/// for people to read:
///   {"musicVolume": 0.8, "sfxVolume": 1, "fullscreen": false, "language": "en",
///    "bindings": {"buttons": {"Jump": {"keys": ["Space"], "pad": ["a"]}, …},
///                 "axes": {"Horizontal": {"negative": ["Left"], "positive": ["Right"], …}, …}}}
/// Bindings use the names of the project's input map; an input the file leaves out keeps
/// the project's binding. A value that is missing, of the wrong kind or out of range is
/// reported (file and entry named) and replaced by its default; a file that is not JSON at
/// all gives every default. Nothing in the file can stop the game.

#include <filesystem>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

struct GameSettings {
  static constexpr const char* kFileName = "settings.json";

  float musicVolume = 1;
  float sfxVolume = 1;
  bool fullscreen = false;
  /// The code of a catalogue under data/locale ("en", "he", ...).
  std::string language = "en";
  /// The bindings the player changed, in the input map's form ({"buttons": …, "axes": …}).
  nlohmann::json bindings = nlohmann::json::object();

  /// The settings read from `file`; defaults when it does not exist. Every problem found is
  /// added to `problems` as "settings.json: <entry>: <what>".
  static GameSettings Load(const std::filesystem::path& file, std::vector<std::string>& problems);
  /// Writes the settings to `file` (through a temporary file, so a failed write keeps the
  /// previous one). Throws std::runtime_error when it cannot be written.
  void Save(const std::filesystem::path& file) const;
  nlohmann::json ToJson() const;

  /// The project's input map with the player's bindings laid over it, entry by entry.
  static nlohmann::json MergedBindings(const nlohmann::json& projectInput, const nlohmann::json& bindings);
};
