#pragma once
/// Input from a script: which named buttons and axes change at which frame. The file is
/// JSON: {"events": [{"frame": 10, "press": "Jump"}, {"frame": 14, "release": "Jump"},
/// {"frame": 1, "axis": "Horizontal", "value": 1}]}. A pressed button stays held until
/// released; an axis keeps its value until changed. Frames count from 1.

#include <filesystem>
#include <map>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <vector>

#include "engine/input/input.h"
#include "engine/input/input_map.h"

namespace ek {

class ScriptedInput : public InputSource {
 public:
  struct Event {
    std::uint64_t frame = 0;
    std::string name;
    bool isAxis = false;
    float value = 0;  // axis value, or 1 for press and 0 for release
  };

  ScriptedInput() = default;
  explicit ScriptedInput(std::vector<Event> events);
  /// Reads a script; throws DataError naming the file and the bad event.
  static ScriptedInput fromFile(const std::filesystem::path& file);
  static ScriptedInput fromJson(const nlohmann::json& json, const std::string& file);
  /// Throws DataError naming `file`, the first button or axis `map` does not have, and the
  /// names it does have: a typo in a script would otherwise press nothing, silently.
  void requireKnownNames(const InputMap& map, const std::string& file) const;

  // For tests and replays built in code.
  void press(std::uint64_t frame, const std::string& button) { add({frame, button, false, 1}); }
  void release(std::uint64_t frame, const std::string& button) { add({frame, button, false, 0}); }
  void setAxis(std::uint64_t frame, const std::string& axis, float value) { add({frame, axis, true, value}); }

  void poll(std::uint64_t frame, InputFrame& out) override;

 private:
  void add(Event e);
  std::vector<Event> events_;  // sorted by frame
  std::size_t next_ = 0;
  std::map<std::string, float> buttons_, axes_;
};

}  // namespace ek
