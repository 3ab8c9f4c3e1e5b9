/*
 * Collects SDL events between frames as held and newly pressed controls, which poll then
 * translates into named buttons and axes through map_. Presses are stored apart from held state,
 * so a key that goes down and up between two polls still counts as pressed. Since poll clears the
 * presses it reports, a second call in the same frame would miss them.
 */
#include "engine/input/device_input.h"

#include <cmath>

#include "engine/core/log.h"
#include "engine/core/math.h"

namespace ek {

DeviceInput::~DeviceInput() {
  for (auto& [id, c] : controllers_) SDL_GameControllerClose(c);
}

// Forgets fresh presses as well as held controls. The pads stay open, and a stick reads 0 until
// its next motion event.
void DeviceInput::releaseAll() {
  keys_.clear();
  pressedKeys_.clear();
  pressedPadButtons_.clear();
  padButtons_.clear();
  padAxes_.clear();
}

void DeviceInput::handleEvent(const SDL_Event& e) {
  switch (e.type) {
    case SDL_KEYDOWN:
      keys_.insert(e.key.keysym.scancode);
      // Key repeat sends further down events for a held key; only the first is a press.
      if (!e.key.repeat) {
        pressedKeys_.insert(e.key.keysym.scancode);
        lastPressed_ = DeviceControl{false, SDL_GetScancodeName(e.key.keysym.scancode)};
      }
      break;
    case SDL_KEYUP:
      keys_.erase(e.key.keysym.scancode);
      break;
    case SDL_CONTROLLERBUTTONDOWN:
      // Held buttons are kept per pad, so letting go on one pad does not end a hold on another.
      padButtons_[e.cbutton.which].insert(e.cbutton.button);
      pressedPadButtons_.insert(e.cbutton.button);
      if (const char* name = SDL_GameControllerGetStringForButton(static_cast<SDL_GameControllerButton>(e.cbutton.button)))
        lastPressed_ = DeviceControl{true, name};
      break;
    case SDL_CONTROLLERBUTTONUP:
      padButtons_[e.cbutton.which].erase(e.cbutton.button);
      break;
    case SDL_CONTROLLERAXISMOTION:
      // Full travel is 1 one way and, as SDL's range goes to -32768, slightly past -1 the other;
      // poll clamps that.
      padAxes_[e.caxis.which][e.caxis.axis] = static_cast<float>(e.caxis.value) / 32767.0f;
      break;
    case SDL_CONTROLLERDEVICEADDED:
      // Opening the pad is what makes SDL send its events.
      if (SDL_GameController* c = SDL_GameControllerOpen(e.cdevice.which)) {
        // This event carries a device index, while the later pad events carry the instance id, so
        // the map is keyed by the latter.
        SDL_JoystickID id = SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(c));
        if (controllers_.count(id)) {
          // SDL counts opens of the same pad, so the extra one is given back here.
          SDL_GameControllerClose(c);
        } else {
          controllers_[id] = c;
          logInfo("game pad connected: ", SDL_GameControllerName(c) ? SDL_GameControllerName(c) : "?");
        }
      }
      break;
    case SDL_CONTROLLERDEVICEREMOVED:
      if (auto it = controllers_.find(e.cdevice.which); it != controllers_.end()) {
        SDL_GameControllerClose(it->second);
        controllers_.erase(it);
      }
      padButtons_.erase(e.cdevice.which);
      padAxes_.erase(e.cdevice.which);
      break;
    case SDL_WINDOWEVENT:
      if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST) releaseAll();
      break;
    default:
      break;
  }
}

bool DeviceInput::keyHeld(const std::vector<SDL_Scancode>& keys) const {
  for (SDL_Scancode k : keys)
    if (keys_.count(k)) return true;
  return false;
}

bool DeviceInput::padHeld(const std::vector<SDL_GameControllerButton>& buttons) const {
  for (const auto& [id, held] : padButtons_)
    for (SDL_GameControllerButton b : buttons)
      if (held.count(b)) return true;
  return false;
}

float DeviceInput::stick(SDL_GameControllerAxis axis) const {
  // Across several pads the strongest push wins, whichever its direction. With a dead zone of 0.2,
  // a reading of 0.1 gives 0 and -0.6 gives -(0.6 - 0.2) / 0.8 = -0.5.
  float best = 0;
  for (const auto& [id, axes] : padAxes_)
    if (auto it = axes.find(axis); it != axes.end() && std::fabs(it->second) > std::fabs(best)) best = it->second;
  if (std::fabs(best) < map_.deadZone) return 0;
  // Rescale past the dead zone so a small push starts near 0, not at the dead zone.
  return sign(best) * (std::fabs(best) - map_.deadZone) / (1 - map_.deadZone);
}

bool DeviceInput::pressedSincePoll(const ButtonBinding& binding) const {
  for (SDL_Scancode k : binding.keys)
    if (pressedKeys_.contains(k)) return true;
  for (SDL_GameControllerButton b : binding.pad)
    if (pressedPadButtons_.contains(b)) return true;
  return false;
}

void DeviceInput::poll(std::uint64_t, InputFrame& out) {
  for (const auto& [name, b] : map_.buttons) {
    // Hold and press are independent: a quick tap gives a press without a hold, and a key kept
    // down gives a hold without a new press.
    if (keyHeld(b.keys) || padHeld(b.pad)) out.hold(name);
    if (pressedSincePoll(b)) out.press(name);
  }
  // A press counts in the one frame after it, never later.
  pressedKeys_.clear();
  pressedPadButtons_.clear();
  for (const auto& [name, a] : map_.axes) {
    // Opposite directions held together cancel to 0, which leaves the axis to the stick.
    float digital = (keyHeld(a.positiveKeys) || padHeld(a.padPositive) ? 1.0f : 0.0f) -
                    (keyHeld(a.negativeKeys) || padHeld(a.padNegative) ? 1.0f : 0.0f);
    float analog = a.padAxis == SDL_CONTROLLER_AXIS_INVALID ? 0 : stick(a.padAxis) * (a.invertPadAxis ? -1.0f : 1.0f);
    // The stronger source wins and a tie goes to the keys: a key at 1 beats a stick at -0.4.
    out.push(name, std::fabs(digital) >= std::fabs(analog) ? digital : clamp(analog, -1, 1));
  }
}

}  // namespace ek
