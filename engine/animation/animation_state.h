#pragma once
/// The data of an animator: states by name, each a clip of sprite frames played at a frame
/// rate, looping or holding its last frame, with events at key frames that call a receiver
/// by name on the animator's object.
///
/// In a template: {"type": "Animator", "defaultState": "Idle", "states": [
///   {"name": "Idle", "frames": ["Sprites/Hero.png#0", "Sprites/Hero.png#1"], "frameRate": 8},
///   {"name": "Attack", "frameCount": 6, "frameRate": 12, "loop": false,
///    "events": [{"frame": 3, "function": "Attack"}, {"time": 0.4, "function": "ChangeLocalPosition", "arg": "0.5,0"}]}]}

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/data/fields.h"

namespace ek {

struct AnimationEvent {
  /// When it fires: at the start of frame `frame`, or at `time` seconds into the clip when
  /// `time` is set (not negative).
  int frame = 0;
  float time = -1;
  /// The receiver's name, sent to every component of the object (Component::onMessage).
  std::string function;
  /// Optional argument: a string, an integer or a number; absent or null for none.
  nlohmann::json arg;

  void declareFields(Fields& f) { f("frame", frame)("time", time)("function", function)("arg", arg); }
  /// The argument as a message argument.
  MessageArg messageArg() const;
};

struct AnimationState {
  std::string name;
  /// Sprite references shown one per frame (see SpriteRenderer::sprite); may be empty while
  /// the art does not exist yet, then `frameCount` gives the clip's length in frames.
  std::vector<std::string> frames;
  int frameCount = 1;
  /// Frames per second.
  float frameRate = 12;
  /// Start again after the last frame; otherwise the last frame holds.
  bool loop = true;
  /// Multiplier on the animator's speed for this state.
  float speed = 1;
  std::vector<AnimationEvent> events;

  void declareFields(Fields& f) {
    f("name", name)("frames", frames)("frameCount", frameCount)("frameRate", frameRate)("loop", loop)("speed", speed)(
        "events", events);
  }
  int totalFrames() const { return frames.empty() ? (frameCount > 0 ? frameCount : 1) : static_cast<int>(frames.size()); }
  /// Length of one play-through in seconds.
  double length() const { return frameRate > 0 ? totalFrames() / static_cast<double>(frameRate) : 0.0; }
  /// Seconds into the clip at which `e` fires.
  double eventTime(const AnimationEvent& e) const {
    return e.time >= 0 ? e.time : (frameRate > 0 ? e.frame / static_cast<double>(frameRate) : 0.0);
  }
};

}  // namespace ek
