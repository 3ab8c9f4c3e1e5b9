#pragma once
/// Advances every enabled animator on an active object once per frame, after the late
/// updates and before visibility and drawing, by the frame's game time.

#include "engine/core/system.h"

namespace ek {

class AnimationSystem final : public System {
 public:
  void afterLateUpdate(World& world) override;
};

}  // namespace ek
