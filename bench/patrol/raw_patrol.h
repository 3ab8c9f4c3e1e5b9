#pragma once
// The patrol world on Box2D's own calls: bodies, ray casts and overlap queries in one plain
// loop, nothing of the engine. It is the floor the engine's layer is measured against, so it
// creates its bodies and shapes in the engine's order and settles one-way contacts by the
// engine's rule: both runs simulate the same world to the last bit.

#include "bench/patrol/patrol_layout.h"

namespace patrol {

Result runRaw(const Config& config);

}  // namespace patrol
