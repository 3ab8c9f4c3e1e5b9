/*
 * Turns clip time into sprite names and event messages. Waking fills missing frames from the look
 * and enters a state; from then on each advance moves time_ by the scaled frame time, sends the
 * events that lie in the stretch just crossed, and shows the frame for the new time. An event's
 * receiver may call play or destroy the object in the middle of that, so both are checked again
 * after a message is sent.
 */
#include "engine/animation/animator.h"

#include <cmath>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/data/message_arg.h"
#include "engine/data/data_error.h"
#include "engine/render/display_settings.h"
#include "engine/render/pixel_look.h"
#include "engine/render/sprite_renderer.h"

namespace ek {

namespace {
// Clip times come from sums of float frame times; a hair of slack keeps an event due at
// exactly 0.3 s from slipping a frame.
constexpr double kTimeSlack = 1e-6;
const std::string kNoState;
}  // namespace

MessageArg AnimationEvent::messageArg() const { return messageArgFromJson(arg); }

// The look is applied first because play shows a frame at once and needs the frame lists filled. A
// state played before waking is kept, and an unknown default falls back to the first state.
void Animator::awake() {
  applyLook();
  if (current_ >= 0 || states.empty()) return;
  if (defaultState.empty() || !play(defaultState)) play(states.front().name);
}

void Animator::applyLook() {
  if (look.empty()) return;
  const PixelLook* art = nullptr;
  try {
    art = &loadPixelLook(world().options().dataDir, look);
  } catch (const DataError& e) {
    logError("Animator on ", gameObject().name, ": ", e.what());
    return;
  }
  for (auto& state : states) {
    auto clip = art->clips.find(state.name);
    if (!state.frames.empty() || clip == art->clips.end()) continue;
    for (int frame : clip->second) state.frames.push_back(look + "#" + std::to_string(frame));
  }
  // A tiled sprite keeps its size: its frames repeat over it.
  if (auto* sprite = gameObject().getComponent<SpriteRenderer>(); sprite && !sprite->tiled) {
    float ppu = static_cast<float>(DisplaySettings::current().pixelsPerUnit);
    sprite->size = {static_cast<float>(art->width) / ppu, static_cast<float>(art->height) / ppu};
    sprite->cellSize = {};
    if (sprite->sprite.empty()) sprite->sprite = look + "#0";
  }
}

void Animator::report(nlohmann::json& entry) const {
  entry["animator"] = {{"state", currentStateName()}, {"normalizedTime", normalizedTime()}};
}

const AnimationState* Animator::findState(std::string_view name) const {
  for (const auto& s : states)
    if (s.name == name) return &s;
  return nullptr;
}

bool Animator::play(std::string_view stateName) {
  const AnimationState* state = findState(stateName);
  if (!state) {
    logWarning("Animator on ", gameObject().name, ": no state \"", stateName, "\"");
    return false;
  }
  current_ = static_cast<int>(state - states.data());
  time_ = 0;
  playedAt_ = world().clock().time();
  fresh_ = true;
  // Counts up on a replay of the same state too, which fireEvents could not notice from current_
  // alone.
  ++generation_;
  showFrame();
  return true;
}

const std::string& Animator::currentStateName() const {
  return current_ >= 0 ? states[static_cast<std::size_t>(current_)].name : kNoState;
}

float Animator::normalizedTime() const {
  if (current_ < 0) return 0;
  double length = states[static_cast<std::size_t>(current_)].length();
  return length > 0 ? static_cast<float>(time_ / length) : 1.0f;
}

int Animator::currentFrame() const {
  if (current_ < 0) return 0;
  const AnimationState& s = states[static_cast<std::size_t>(current_)];
  int frames = s.totalFrames();
  // At 12 frames per second, 0.25 s gives frame 3. With six frames, a raw count of 13 shows frame
  // 1 when looping and frame 5 otherwise.
  int frame = static_cast<int>(std::floor(time_ * s.frameRate + kTimeSlack));
  return s.loop ? frame % frames : std::min(frame, frames - 1);
}

void Animator::advance(float seconds) {
  if (current_ < 0) return;
  const AnimationState& s = states[static_cast<std::size_t>(current_)];
  double rate = static_cast<double>(std::max(0.0f, speed)) * std::max(0.0f, s.speed);
  if (fresh_) {
    // First pass since the play call: the clip has run for the game time since that call
    // (none when it was made during this frame), and its events at time 0 are due.
    fresh_ = false;
    // Uses the clock rather than the frame time, so a state played earlier in this same frame
    // starts at 0 instead of one frame in.
    time_ = std::max(0.0, world().clock().time() - playedAt_) * rate;
    fireEvents(0, time_, true);
  } else {
    double step = static_cast<double>(seconds) * rate;
    if (step <= 0) return;
    double from = time_;
    time_ += step;
    fireEvents(from, time_, false);
  }
  if (current_ >= 0 && !isDestroyed()) showFrame();
}

void Animator::fireEvents(double from, double to, bool includeFrom) {
  unsigned generation = generation_;
  const AnimationState& s = states[static_cast<std::size_t>(current_)];
  double length = s.length();
  // A looping clip fires its events once per pass it crosses; others once.
  long first = 0, last = 0;
  if (s.loop && length > 0) {
    // A looping 0.5 s clip stepping from 0.4 to 0.6 covers passes 0 and 1, so an event at 0.05 is
    // tested at 0.05 and 0.55 and fires for the latter.
    first = static_cast<long>(std::floor((from + kTimeSlack) / length));
    last = static_cast<long>(std::floor((to + kTimeSlack) / length));
  }
  for (long pass = first; pass <= last; ++pass) {
    for (std::size_t i = 0; i < s.events.size(); ++i) {
      double at = static_cast<double>(pass) * length + s.eventTime(s.events[i]);
      // After the first pass the stretch excludes its start and includes its end, so an event
      // exactly on a step boundary fires once, not in both steps.
      bool due = (includeFrom ? at >= from - kTimeSlack : at > from + kTimeSlack) && at <= to + kTimeSlack;
      if (!due) continue;
      fire(s.events[i]);
      // A receiver that played another state (or destroyed us) ends this clip's events.
      if (generation != generation_ || isDestroyed()) return;
    }
  }
}

void Animator::fire(const AnimationEvent& e) {
  if (e.function.empty()) return;
  if (gameObject().sendMessage(e.function, e.messageArg())) return;
  // insert reports true only for a name not yet in the set, so a missing receiver is logged once
  // per animator.
  if (warnedReceivers_.insert(e.function).second)
    logWarning("Animator on ", gameObject().name, ": no receiver for event \"", e.function, "\"");
}

void Animator::showFrame() {
  const AnimationState& s = states[static_cast<std::size_t>(current_)];
  if (s.frames.empty()) return;
  int frame = currentFrame();
  // Frame numbers restart with each state, so an equal number right after play may mean another
  // sprite; fresh_ forces the update then.
  if (frame == shownFrame_ && !fresh_) return;
  shownFrame_ = frame;
  if (auto* sprite = gameObject().getComponent<SpriteRenderer>()) sprite->sprite = s.frames[static_cast<std::size_t>(frame)];
  if (onFrameShown) onFrameShown();
}

}  // namespace ek
