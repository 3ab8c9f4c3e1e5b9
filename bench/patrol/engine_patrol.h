#pragma once
// The patrol world on the engine's ordinary objects: every tile a static collider, every
// enemy and the hero an object with a rigid body, a box collider and one behaviour component
// whose per-frame update senses through the engine's query calls and steers its body.

#include "bench/patrol/patrol_layout.h"

namespace patrol {

Result runEngine(const Config& config);

}  // namespace patrol
