#pragma once
/// Sounds that belong to a pose rather than to a decision: footsteps on the frames where a
/// foot lands, the thud of a landing, the rush of a roll. An animation clip fires the event
/// "PlaySfx" with the clip path as its argument at the key frame, and this component, on
/// the animator's object, plays it once through the audio manager.
///   {"frame": 2, "function": "PlaySfx", "arg": "sounds/hero/step2.wav"}

#include "engine/core/component.h"

class AnimationSfx : public ek::Component {
  EK_COMPONENT(AnimationSfx)
 public:
  bool onMessage(std::string_view name, const ek::MessageArg& arg) override;
};
