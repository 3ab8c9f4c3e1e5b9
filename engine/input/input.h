#pragma once
/// Named input: buttons ("Jump", "Dash", "Attack", …) that are held, went down or went up
/// this frame, and axes ("Horizontal", "Vertical", "DPad") in [-1, 1]. Sources (keyboard, game
/// pad, touch overlay, scripted file) are polled once per frame at its start; a button is held
/// when any source holds it, and an axis takes the value of largest magnitude.

#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math.h"
#include "engine/core/system.h"

namespace ek {

/// What the sources report for one frame.
struct InputFrame {
  /// Buttons held this frame (absent means not held).
  std::map<std::string, bool, std::less<>> buttons;
  /// Axis values in [-1, 1] (absent means 0).
  std::map<std::string, float, std::less<>> axes;
  /// Buttons pressed since the previous frame, even if let go again before this one: a tap
  /// shorter than a frame still goes down once.
  std::set<std::string, std::less<>> pressed;
  /// Marks `button` held this frame.
  void hold(const std::string& button) { buttons[button] = true; }
  /// Marks `button` pressed since the previous frame (held or not now).
  void press(const std::string& button) { pressed.insert(button); }
  /// Keeps the value of largest magnitude when several sources drive the same axis.
  void push(const std::string& axis, float value);
};

/// Something that drives named input (a device, the touch overlay, a script); the Input
/// system owns its sources and polls each once per frame.
class InputSource {
 public:
  virtual ~InputSource() = default;
  /// Adds this source's state for frame `frame` to `out`.
  virtual void poll(std::uint64_t frame, InputFrame& out) = 0;
};

/// The input subsystem: merges its sources once per frame and answers the game's queries.
class Input : public System {
 public:
  /// The input of the current world, or null when it has none.
  static Input* current();

  /// Adds a source, owned from now on; it is polled from the next frame on.
  void addSource(std::unique_ptr<InputSource> source) { sources_.push_back(std::move(source)); }
  /// The first source of type S, or null.
  template <class S>
  S* source() const {
    for (const auto& s : sources_)
      if (auto* found = dynamic_cast<S*>(s.get())) return found;
    return nullptr;
  }

  /// True while the button is held this frame.
  bool getButton(std::string_view name) const { return held(now_, name); }
  /// True on the frame the button went down (held now, not held the frame before), and on
  /// the frame after a press too short to be seen held.
  bool getButtonDown(std::string_view name) const {
    return (held(now_, name) && !held(before_, name)) || now_.pressed.contains(name);
  }
  /// True on the frame the button was let go.
  bool getButtonUp(std::string_view name) const { return !held(now_, name) && held(before_, name); }
  /// The axis value in [-1, 1]; 0 for an axis nobody drives.
  float getAxis(std::string_view name) const;
  /// A pair of axes "<name>.x" and "<name>.y" (the touch pad's "DPad"), each in [-1, 1].
  Vec2 getAxis2D(std::string_view name) const;

  void beginFrame(World& world) override;

 private:
  static bool held(const InputFrame& f, std::string_view name);
  std::vector<std::unique_ptr<InputSource>> sources_;
  InputFrame now_, before_;
};

}  // namespace ek
