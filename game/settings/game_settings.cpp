/*
 * Reads the settings file into a GameSettings, writes it back, and lays the player's bindings over
 * the project's. Load() starts from the defaults and replaces only values that pass their check,
 * adding a message to the problem list for each rejected one. Binding entries are tested one at a
 * time by the input map's own parser, so the rules for a valid binding stay in one place.
 */
#include "game/settings/game_settings.h"

#include <fstream>

#include "engine/data/data_error.h"
#include "engine/input/input_map.h"
#include "engine/serialization/atomic_file.h"

namespace {

// An empty entry gives "settings.json: ", to which messages about the whole file are added
// directly.
std::string where(const std::string& entry) { return std::string(GameSettings::kFileName) + ": " + entry; }

/// A volume from 0 to 1; anything else is reported and leaves `value` at its default.
void readVolume(const nlohmann::json& j, const char* key, float& value, std::vector<std::string>& problems) {
  // An absent key is not a problem: the default stays and nothing is reported.
  if (!j.contains(key)) return;
  const nlohmann::json& v = j[key];
  // The type test must come first, because get<double>() throws on a value such as a string. Both
  // 0 and 1 are accepted.
  if (!v.is_number() || v.get<double>() < 0 || v.get<double>() > 1) {
    // `value` has not been changed yet, so the message can quote it as the default in use.
    problems.push_back(where(key) + ": expected a number from 0 to 1, got " + v.dump() + "; using " +
                       nlohmann::json(value).dump());
    return;
  }
  value = v.get<float>();
}

/// Keeps the entries of one binding family ("buttons" or "axes") that the input map accepts.
nlohmann::json readBindings(const nlohmann::json& family, const char* kind, std::vector<std::string>& problems) {
  nlohmann::json kept = nlohmann::json::object();
  if (!family.is_object()) {
    problems.push_back(where(std::string("bindings.") + kind) + ": expected an object of named inputs; using the defaults");
    return kept;
  }
  for (const auto& [name, binding] : family.items()) {
    // Builds a throwaway map holding just this entry, for example {"buttons": {"Jump": ...}};
    // parsing without an exception is the whole test. One bad entry therefore does not cost the
    // player the others.
    try {
      (void)ek::InputMap::fromJson({{kind, {{name, binding}}}});
      kept[name] = binding;
    } catch (const ek::DataError& e) {
      // The map names its own source; say which file the entry came from instead.
      std::string what = e.what();
      // Cuts through the first ": ", so "source: bad key" becomes "bad key"; a text without that
      // separator is kept whole.
      if (auto colon = what.find(": "); colon != std::string::npos) what = what.substr(colon + 2);
      problems.push_back(where("bindings") + ": " + what + "; using the default for " + name);
    }
  }
  return kept;
}

}  // namespace

GameSettings GameSettings::Load(const std::filesystem::path& file, std::vector<std::string>& problems) {
  GameSettings settings;
  std::error_code ec;
  if (!std::filesystem::exists(file, ec)) return settings;
  nlohmann::json j;
  try {
    std::ifstream in(file);
    j = nlohmann::json::parse(in);
  } catch (const std::exception& e) {
    problems.push_back(where("") + "not readable as JSON (" + e.what() + "); using the default settings");
    return settings;
  }
  // Valid JSON can still be an array or a number, and the lookups by key below need an object.
  if (!j.is_object()) {
    problems.push_back(where("") + "expected an object of settings; using the default settings");
    return settings;
  }
  readVolume(j, "musicVolume", settings.musicVolume, problems);
  readVolume(j, "sfxVolume", settings.sfxVolume, problems);
  if (j.contains("fullscreen")) {
    if (j["fullscreen"].is_boolean()) settings.fullscreen = j["fullscreen"].get<bool>();
    else problems.push_back(where("fullscreen") + ": expected true or false, got " + j["fullscreen"].dump() + "; using false");
  }
  if (j.contains("language")) {
    // Only the type is checked here; a code that no catalogue has is accepted as it stands.
    if (j["language"].is_string()) settings.language = j["language"].get<std::string>();
    else problems.push_back(where("language") + ": expected a language code such as \"en\", got " + j["language"].dump() + "; using en");
  }
  if (j.contains("bindings")) {
    const nlohmann::json& b = j["bindings"];
    if (!b.is_object()) {
      problems.push_back(where("bindings") + ": expected an object; using the default bindings");
    } else {
      for (const char* kind : {"buttons", "axes"})
        if (b.contains(kind)) {
          nlohmann::json kept = readBindings(b[kind], kind, problems);
          // A family with nothing left is not stored, so `bindings` holds only families that have
          // entries.
          if (!kept.empty()) settings.bindings[kind] = std::move(kept);
        }
    }
  }
  // Makes a misspelt key visible. ToJson() writes only the known settings, so an unknown key
  // disappears at the next save.
  for (const auto& [key, value] : j.items())
    if (key != "musicVolume" && key != "sfxVolume" && key != "fullscreen" && key != "language" && key != "bindings")
      problems.push_back(where(key) + ": unknown setting, ignored");
  return settings;
}

nlohmann::json GameSettings::ToJson() const {
  return {{"musicVolume", musicVolume}, {"sfxVolume", sfxVolume}, {"fullscreen", fullscreen}, {"language", language}, {"bindings", bindings}};
}

void GameSettings::Save(const std::filesystem::path& file) const {
  // The save folder may not exist yet. Exceptions from here on go to the caller.
  std::filesystem::create_directories(file.parent_path());
  ek::AtomicFileWriter writer(file);
  writer.stream() << ToJson().dump(2) << "\n";
  writer.commit();
}

// A player's entry replaces the project's entry whole. If the project has Jump with keys ["Space"]
// and pad ["a"], and the player's Jump has only keys ["Up"], the result has no pad button. Inputs
// the player did not name stay as the project has them.
nlohmann::json GameSettings::MergedBindings(const nlohmann::json& projectInput, const nlohmann::json& bindings) {
  nlohmann::json merged = projectInput.is_object() ? projectInput : nlohmann::json::object();
  for (const char* kind : {"buttons", "axes"}) {
    // Looking up a missing key with [] is not allowed on a constant json, so an absent family is
    // skipped first.
    if (!bindings.contains(kind)) continue;
    for (const auto& [name, binding] : bindings[kind].items()) merged[kind][name] = binding;
  }
  return merged;
}
