#pragma once
/// Window mode: runs the world in the game window at the display's refresh until the window
/// is closed or the game asks to end (or `frames` frames have run), with real frame times; physics keeps its fixed
/// steps inside World::runFrame.

#include <cstdint>
#include <filesystem>
#include <optional>

#include "engine/core/world.h"

/// True when the game can open a window here; false means headless (with the reason told).
bool windowModeAvailable();
/// Runs frames until the window closes, the game asks to quit or restart, or `frames` have
/// run; returns the frames run. The world must have been made with a window
/// (WorldOptions::headless false).
std::uint64_t runWindowLoop(ek::World& world, std::optional<std::uint64_t> frames);
/// Draws the world's current state to a PNG; false (with a message) when that fails.
bool writeScreenshot(ek::World& world, const std::filesystem::path& file);
