#pragma once
/// What keys and game-pad controls drive each named button and axis, from the "input" entry
/// of data/project.json:
///   {"deadZone": 0.25,
///    "buttons": {"Jump": {"keys": ["Space", "Z"], "pad": ["a"]}, …},
///    "axes": {"Horizontal": {"negative": ["Left", "A"], "positive": ["Right", "D"],
///                            "padAxis": "leftx", "padNegative": ["dpleft"], "padPositive": ["dpright"]},
///             "Vertical": {…, "padAxis": "lefty", "invertPadAxis": true, …}, …}}
/// Key names are SDL key names ("Left Shift", "Return", "Escape"); pad names are SDL game
/// controller names ("a", "b", "x", "y", "start", "dpup", "leftx", "lefty", "triggerleft").

#include <SDL.h>

#include <map>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <vector>

namespace ek {

struct ButtonBinding {
  std::vector<SDL_Scancode> keys;
  std::vector<SDL_GameControllerButton> pad;
};

struct AxisBinding {
  std::vector<SDL_Scancode> negativeKeys, positiveKeys;
  std::vector<SDL_GameControllerButton> padNegative, padPositive;
  SDL_GameControllerAxis padAxis = SDL_CONTROLLER_AXIS_INVALID;
  /// SDL's stick y grows downwards; "up is positive" axes invert it.
  bool invertPadAxis = false;
};

struct InputMap {
  /// Stick deflection (0–1) below which a stick reads 0.
  float deadZone = 0.25f;
  std::map<std::string, ButtonBinding, std::less<>> buttons;
  std::map<std::string, AxisBinding, std::less<>> axes;

  /// Reads the map; throws DataError naming "project.json: input…" and the bad entry.
  static InputMap fromJson(const nlohmann::json& json);
};

}  // namespace ek
