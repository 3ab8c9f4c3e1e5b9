#pragma once
/// Input from a script: which named buttons and axes change at which frame. The file is
/// JSON: {"events": [{"frame": 10, "press": "Jump"}, {"frame": 14, "release": "Jump"},
/// {"frame": 1, "axis": "Horizontal", "value": 1}]}. A pressed button stays held until
/// released; an axis keeps its value until changed. Frames count from 1.
///
/// A script can also play keyboard keys by their key names, {"frame": 20, "pressKey":
/// "Escape"} and {"frame": 22, "releaseKey": "Escape"}: they go to the keyboard (the sink
/// given to sendKeysTo) as the window would hand them on, so they pass through the player's
/// bindings and reach a rebinding screen. A key event of frame N is seen from frame N + 1.

#include <filesystem>
#include <map>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <vector>

#include "engine/input/device_events.h"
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
    bool isKey = false;  // a keyboard key by its key name, for the key sink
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
  void pressKey(std::uint64_t frame, const std::string& key) { add({frame, key, false, 1, true}); }
  void releaseKey(std::uint64_t frame, const std::string& key) { add({frame, key, false, 0, true}); }
  /// Where the script's keys go (not owned; it must outlive the script's polls). Without a
  /// sink they are dropped.
  void sendKeysTo(SdlEventSink* keyboard) { keySink_ = keyboard; }

  void poll(std::uint64_t frame, InputFrame& out) override;

 private:
  void add(Event e);
  void sendKey(const Event& e) const;
  std::vector<Event> events_;  // sorted by frame
  std::size_t next_ = 0;
  std::map<std::string, float> buttons_, axes_;
  SdlEventSink* keySink_ = nullptr;
};

}  // namespace ek
