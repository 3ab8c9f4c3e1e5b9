#pragma once
/// Keyboard and game-pad input (SDL game controllers: sticks, d-pad, face buttons) mapped to
/// the named buttons and axes of the project's input map. It keeps its own record of what
/// is held from the events it is given, so the window feeds it and tests can feed it
/// synthetic events the same way. Losing window focus releases everything.

#include <SDL.h>

#include <map>
#include <optional>
#include <set>
#include <string>

#include "engine/input/device_events.h"
#include "engine/input/input.h"
#include "engine/input/input_map.h"

namespace ek {

/// A key or game-pad button, by the names the input map uses ("Space", "a").
struct DeviceControl {
  bool pad = false;
  std::string name;
  bool operator==(const DeviceControl&) const = default;
};

class DeviceInput final : public InputSource, public SdlEventSink {
 public:
  explicit DeviceInput(InputMap map) : map_(std::move(map)) {}
  ~DeviceInput() override;

  /// Records key, pad and focus events; called between frames.
  void handleEvent(const SDL_Event& event) override;
  /// Reports what the map makes of the held keys, buttons and sticks.
  void poll(std::uint64_t frame, InputFrame& out) override;
  /// The bindings in use.
  const InputMap& map() const { return map_; }
  /// Replaces the bindings (a rebinding); what is held stays held.
  void setMap(InputMap map) { map_ = std::move(map); }
  /// The key or pad button that went down last since the previous call (key repeats do
  /// not count), and forgets it; how a rebinding screen learns the player's choice.
  std::optional<DeviceControl> takePressed() { return std::exchange(lastPressed_, std::nullopt); }

 private:
  bool keyHeld(const std::vector<SDL_Scancode>& keys) const;
  bool padHeld(const std::vector<SDL_GameControllerButton>& buttons) const;
  bool pressedSincePoll(const ButtonBinding& binding) const;
  float stick(SDL_GameControllerAxis axis) const;
  void releaseAll();

  InputMap map_;
  std::optional<DeviceControl> lastPressed_;
  std::set<SDL_Scancode> keys_;
  // Keys and pad buttons that went down since the last poll, held or not now.
  std::set<SDL_Scancode> pressedKeys_;
  std::set<int> pressedPadButtons_;
  // Held buttons and axis positions across every connected pad.
  std::map<SDL_JoystickID, std::set<int>> padButtons_;
  std::map<SDL_JoystickID, std::map<int, float>> padAxes_;
  std::map<SDL_JoystickID, SDL_GameController*> controllers_;
};

}  // namespace ek
