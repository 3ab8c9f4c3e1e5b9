/*
 * Replays timed events as an input source. Events come from JSON or from code, wait in a list
 * sorted by frame, and are consumed once each as poll moves next_ forward. Button and axis events
 * update values that every later poll reports again until they change, while key events skip that
 * state and go to the key sink.
 */
#include "engine/input/scripted_input.h"

#include <algorithm>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string_view>

#include <SDL.h>

#include "engine/data/data_error.h"

namespace ek {

ScriptedInput::ScriptedInput(std::vector<Event> events) {
  for (auto& e : events) add(std::move(e));
}

// The search starts at next_, so events already played keep their places. One added for a frame
// that has passed lands among the pending events and takes effect at the next poll.
void ScriptedInput::add(Event e) {
  // Keep the list sorted; events of one frame keep the order they were given in.
  auto at = std::upper_bound(events_.begin() + static_cast<std::ptrdiff_t>(next_), events_.end(), e.frame,
                             [](std::uint64_t f, const Event& x) { return f < x.frame; });
  events_.insert(at, std::move(e));
}

ScriptedInput ScriptedInput::fromFile(const std::filesystem::path& file) {
  std::ifstream in(file);
  if (!in) throw DataError(file.string() + ": cannot be read");
  nlohmann::json j;
  try {
    j = nlohmann::json::parse(in);
  } catch (const nlohmann::json::parse_error& e) {
    throw DataError(file.string() + ": malformed JSON: " + e.what());
  }
  return fromJson(j, file.string());
}

ScriptedInput ScriptedInput::fromJson(const nlohmann::json& j, const std::string& file) {
  if (!j.is_object() || !j.contains("events") || !j["events"].is_array())
    throw DataError(file + ": expected {\"events\": [...]}");
  std::vector<Event> events;
  for (std::size_t i = 0; i < j["events"].size(); ++i) {
    const auto& e = j["events"][i];
    auto bad = [&](const std::string& why) { return DataError(file + ": events[" + std::to_string(i) + "]: " + why); };
    // Negative and fractional frames are refused: -1 and 1.5 are not unsigned numbers in the
    // parsed JSON.
    if (!e.is_object() || !e.contains("frame") || !e["frame"].is_number_unsigned()) throw bad("needs a \"frame\" number");
    Event ev;
    ev.frame = e["frame"].get<std::uint64_t>();
    // The forms are tried in order and the first match wins, so an event with both "press" and
    // "axis" is a press.
    if (e.contains("press") && e["press"].is_string()) {
      ev.name = e["press"].get<std::string>();
      ev.value = 1;
    } else if (e.contains("release") && e["release"].is_string()) {
      // The value keeps its default of 0, which means release.
      ev.name = e["release"].get<std::string>();
    } else if (const char* keyEvent = e.contains("pressKey") ? "pressKey" : e.contains("releaseKey") ? "releaseKey" : nullptr) {
      if (!e[keyEvent].is_string() || SDL_GetScancodeFromName(e[keyEvent].get<std::string>().c_str()) == SDL_SCANCODE_UNKNOWN)
        throw bad(std::string("\"") + keyEvent + "\" needs a key name such as \"Escape\" or \"K\"");
      ev.name = e[keyEvent].get<std::string>();
      ev.isKey = true;
      ev.value = std::string_view(keyEvent) == "pressKey" ? 1 : 0;
    } else if (e.contains("axis") && e["axis"].is_string() && e.contains("value") && e["value"].is_number()) {
      ev.name = e["axis"].get<std::string>();
      ev.isAxis = true;
      // Not limited to [-1, 1] here; Input::getAxis clamps when the axis is read.
      ev.value = e["value"].get<float>();
    } else {
      throw bad("needs \"press\", \"release\", \"pressKey\", \"releaseKey\" or \"axis\" with \"value\"");
    }
    events.push_back(std::move(ev));
  }
  return ScriptedInput(std::move(events));
}

// Checks the whole list, played events included, and stops at the first unknown name in frame
// order.
void ScriptedInput::requireKnownNames(const InputMap& map, const std::string& file) const {
  auto listed = [](const auto& bindings) {
    std::string out;
    for (const auto& [name, binding] : bindings) out += (out.empty() ? "" : ", ") + name;
    return out;
  };
  for (const Event& e : events_) {
    if (e.isKey) continue;  // key names were checked when the script was read
    if (e.isAxis && !map.axes.contains(e.name))
      throw DataError(file + ": frame " + std::to_string(e.frame) + ": no axis \"" + e.name + "\" (axes: " + listed(map.axes) + ")");
    if (!e.isAxis && !map.buttons.contains(e.name))
      throw DataError(file + ": frame " + std::to_string(e.frame) + ": no button \"" + e.name + "\" (buttons: " + listed(map.buttons) +
                      ")");
  }
}

void ScriptedInput::sendKey(const Event& e) const {
  if (!keySink_) return;
  SDL_Event key{};
  key.type = e.value != 0 ? SDL_KEYDOWN : SDL_KEYUP;
  key.key.keysym.scancode = SDL_GetScancodeFromName(e.name.c_str());
  keySink_->handleEvent(key);
}

void ScriptedInput::poll(std::uint64_t frame, InputFrame& out) {
  // Using <= catches up on skipped frames: with events at 3 and 5, a first poll at 6 applies both.
  // If they press and release the same button, only the final 0 remains and no hold is reported.
  while (next_ < events_.size() && events_[next_].frame <= frame) {
    const Event& e = events_[next_++];
    if (e.isKey) {
      sendKey(e);
      continue;
    }
    (e.isAxis ? axes_ : buttons_)[e.name] = e.value;
  }
  // Released buttons stay in the map at 0 and are passed over, leaving another source's hold
  // intact.
  for (const auto& [name, value] : buttons_)
    if (value != 0) out.hold(name);
  // Pushing a 0 is harmless, since push keeps whichever value has the larger magnitude.
  for (const auto& [name, value] : axes_) out.push(name, value);
}

}  // namespace ek
