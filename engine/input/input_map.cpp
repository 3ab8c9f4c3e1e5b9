/*
 * Turns the "input" JSON into an InputMap in one pass, stopping at the first bad entry with a
 * DataError that carries the path to it. Each object is checked for unknown settings before its
 * name lists are translated into SDL codes, so the finished map holds codes instead of key and pad
 * names. Lists left out become empty.
 */
#include "engine/input/input_map.h"

#include "engine/data/data_error.h"

namespace ek {

namespace {
[[noreturn]] void fail(const std::string& where, const std::string& what) {
  throw DataError("project.json: input." + where + ": " + what);
}

std::vector<std::string> names(const nlohmann::json& j, const char* key, const std::string& where) {
  // Tested before the lookup because operator[] on a const json must not be given a missing key.
  if (!j.contains(key)) return {};
  const auto& list = j[key];
  if (!list.is_array()) fail(where + "." + key, "expected a list of names");
  std::vector<std::string> out;
  for (const auto& n : list) {
    if (!n.is_string()) fail(where + "." + key, "expected a list of names");
    out.push_back(n.get<std::string>());
  }
  return out;
}

// The names listed under `key`, each turned into a device code by `lookup`; a name it does not
// know (`invalid`) fails naming the `kind` of input.
template <class Code, class Lookup>
std::vector<Code> codes(const nlohmann::json& j, const char* key, const std::string& where, Lookup lookup, Code invalid,
                        const char* kind) {
  std::vector<Code> out;
  for (const auto& name : names(j, key, where)) {
    Code code = lookup(name.c_str());
    if (code == invalid) fail(where + "." + key, std::string("unknown ") + kind + " \"" + name + "\"");
    out.push_back(code);
  }
  return out;
}

std::vector<SDL_Scancode> keys(const nlohmann::json& j, const char* key, const std::string& where) {
  return codes(j, key, where, SDL_GetScancodeFromName, SDL_SCANCODE_UNKNOWN, "key");
}

std::vector<SDL_GameControllerButton> padButtons(const nlohmann::json& j, const char* key, const std::string& where) {
  return codes(j, key, where, SDL_GameControllerGetButtonFromString, SDL_CONTROLLER_BUTTON_INVALID, "game-pad button");
}

// Also proves that `j` is an object, which the callers' later lookups rely on. A misspelt "key"
// for "keys" is thrown out here; otherwise the button would load with no keys bound.
void onlyKeys(const nlohmann::json& j, std::initializer_list<const char*> allowed, const std::string& where) {
  if (!j.is_object()) fail(where, "expected an object");
  for (const auto& [key, value] : j.items()) {
    bool known = false;
    for (const char* a : allowed) known = known || key == a;
    if (!known) fail(where + "." + key, "unknown setting");
  }
}
}  // namespace

InputMap InputMap::fromJson(const nlohmann::json& j) {
  InputMap map;
  // Null and {} both give the defaults: a dead zone of 0.25 and no bindings. An empty list is not
  // accepted and fails in onlyKeys.
  if (j.is_null() || (j.is_object() && j.empty())) return map;
  onlyKeys(j, {"deadZone", "buttons", "axes"}, "");
  if (j.contains("deadZone")) {
    if (!j["deadZone"].is_number()) fail("deadZone", "expected a number");
    map.deadZone = j["deadZone"].get<float>();
    if (map.deadZone < 0 || map.deadZone >= 1) fail("deadZone", "must be at least 0 and below 1");
  }
  if (j.contains("buttons")) {
    if (!j["buttons"].is_object()) fail("buttons", "expected an object of named buttons");
    for (const auto& [name, b] : j["buttons"].items()) {
      // The path grows as it is handed down: a bad key of "Jump" is reported under
      // input.buttons.Jump.keys.
      std::string where = "buttons." + name;
      onlyKeys(b, {"keys", "pad"}, where);
      map.buttons[name] = {keys(b, "keys", where), padButtons(b, "pad", where)};
    }
  }
  if (j.contains("axes")) {
    if (!j["axes"].is_object()) fail("axes", "expected an object of named axes");
    for (const auto& [name, a] : j["axes"].items()) {
      std::string where = "axes." + name;
      onlyKeys(a, {"negative", "positive", "padAxis", "invertPadAxis", "padNegative", "padPositive"}, where);
      // The order must match AxisBinding's members: the two key lists share a type, as do the two
      // pad lists, so swapping negative and positive would still compile.
      AxisBinding binding{keys(a, "negative", where), keys(a, "positive", where), padButtons(a, "padNegative", where),
                          padButtons(a, "padPositive", where)};
      // Left out, padAxis stays SDL_CONTROLLER_AXIS_INVALID, meaning no stick; when given, it has
      // to name a real axis.
      if (a.contains("padAxis")) {
        std::string axis = a["padAxis"].is_string() ? a["padAxis"].get<std::string>() : "";
        binding.padAxis = SDL_GameControllerGetAxisFromString(axis.c_str());
        if (binding.padAxis == SDL_CONTROLLER_AXIS_INVALID) fail(where + ".padAxis", "unknown game-pad axis \"" + axis + "\"");
      }
      if (a.contains("invertPadAxis")) {
        if (!a["invertPadAxis"].is_boolean()) fail(where + ".invertPadAxis", "expected true or false");
        binding.invertPadAxis = a["invertPadAxis"].get<bool>();
      }
      map.axes[name] = std::move(binding);
    }
  }
  return map;
}

}  // namespace ek
