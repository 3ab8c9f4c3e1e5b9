#pragma once
// Random but repeatable controls for long headless runs of the hero (soak tests, benchmarks):
// the stick and the buttons change every few frames, as a restless player would.

#include <cstdint>

#include "engine/input/scripted_input.h"

/// Adds `frames` frames of random stick and button changes, from frame `firstFrame` on, to
/// `script`. The same seed gives the same script.
void addRandomControls(ek::ScriptedInput& script, std::uint64_t firstFrame, std::uint64_t frames, std::uint64_t seed);
