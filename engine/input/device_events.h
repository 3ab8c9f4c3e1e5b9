#pragma once
/// What the window hands on from the operating system each frame: raw SDL events (keys,
/// game pads) to event sinks, and pointers (mouse and touch, already in logical screen
/// pixels) to pointer sinks. Headless runs and tests call the same sinks directly.

#include <SDL_events.h>

#include <cstdint>

#include "engine/core/math.h"

namespace ek {

class SdlEventSink {
 public:
  virtual ~SdlEventSink() = default;
  /// Called between frames, once per event, in the order the events came.
  virtual void handleEvent(const SDL_Event& event) = 0;
};

/// One pointer going down, moving or going up. The mouse is pointer kMousePointer; each
/// finger on a touch screen has its own id.
struct PointerEvent {
  enum class Phase { Down, Move, Up };
  static constexpr std::int64_t kMousePointer = -1;
  std::int64_t pointer = kMousePointer;
  Phase phase = Phase::Down;
  /// Logical screen pixels, origin top left, y down.
  Vec2 position;
};

class PointerSink {
 public:
  virtual ~PointerSink() = default;
  /// Called between frames, once per pointer change.
  virtual void handlePointer(const PointerEvent& event) = 0;
};

}  // namespace ek
