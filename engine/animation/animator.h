#pragma once
/// Plays animation states by name (see animation_state.h for the data). The animation
/// subsystem advances every animator once per frame after the late updates, by the frame's
/// game time times `speed`; a state played during a frame starts at time 0 on that frame, so
/// an event at t seconds fires on the first frame at least t seconds of game time later.
/// Frames go to the SpriteRenderer on the same object when the state lists sprites.

#include <functional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/animation_state.h"
#include "engine/core/component.h"

namespace ek {

class Animator : public Component {
  EK_COMPONENT(Animator)
 public:
  /// The states this animator can play, by name (from data).
  std::vector<AnimationState> states;
  /// The state entered when the animator wakes; empty means the first state.
  std::string defaultState;
  /// Playback speed; 0 freezes the pose (events do not fire while frozen). Negative
  /// values count as 0.
  float speed = 1;
  /// A look ("art/characters/Hero.look", see pixel_look.h) whose clips give the frames of
  /// the states that list none, matched by name; it also sizes the SpriteRenderer on this
  /// object (unless it is tiled) to the look's frame at the display's pixels per unit. Frame rates, looping and
  /// events stay those of the states.
  std::string look;
  /// Called each time a new frame is put on the sprite, in the same frame before drawing
  /// (what is drawn over the sprite in step with it listens here); empty by default.
  std::function<void()> onFrameShown;

  void declareFields(Fields& f) override {
    f("states", states)("defaultState", defaultState)("speed", speed)("look", look);
  }
  void awake() override;
  /// Adds {"animator": {"state", "normalizedTime"}} to the --report entry.
  void report(nlohmann::json& entry) const override;

  /// Plays the named state from its start (also when it is the current state). An unknown
  /// name logs a warning and changes nothing; returns whether the state exists.
  bool play(std::string_view stateName);
  /// True when a state of this name exists.
  bool hasState(std::string_view stateName) const { return findState(stateName) != nullptr; }
  /// Same as setting `speed`.
  void setSpeed(float s) { speed = s; }

  /// The current state's name; empty before any state was entered.
  const std::string& currentStateName() const;
  /// Seconds of clip time into the current state.
  double stateTime() const { return time_; }
  /// Clip time over clip length: 0 at the start, 1 at the end of the first play-through,
  /// counting on past 1 (a looping state at 2.5 is half way through its third loop).
  float normalizedTime() const;
  /// The frame being shown, 0-based (the last one once a non-looping state has ended).
  int currentFrame() const;

  /// Advances by `seconds` of game time (the frame time); the animation subsystem calls
  /// this once per frame.
  void advance(float seconds);

 private:
  const AnimationState* findState(std::string_view name) const;
  /// Fills frames from `look`; a look that cannot be read is logged and leaves them empty.
  void applyLook();
  void fireEvents(double from, double to, bool includeFrom);
  void fire(const AnimationEvent& e);
  void showFrame();

  int current_ = -1;
  double time_ = 0;
  double playedAt_ = 0;  // game time of the play call
  bool fresh_ = false;   // not advanced since the play call: events at time 0 are still due
  unsigned generation_ = 0;
  int shownFrame_ = -1;
  std::set<std::string, std::less<>> warnedReceivers_;
};

}  // namespace ek
