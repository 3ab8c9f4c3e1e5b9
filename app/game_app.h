#pragma once
/// Runs the game with parsed options; returns the process exit status.

#include <memory>

#include "app/options.h"
#include "engine/core/world.h"

/// A world set up as the game runs it: engine and game components registered, input from
/// the script when one is given. Throws ek::DataError on bad data.
std::unique_ptr<ek::World> makeGameWorld(const AppOptions& options);
/// The scene to start in: --scene, the demo's first existing scene, or the title scene.
std::string startScene(const ek::World& world, const AppOptions& options);
/// Makes the world, runs it headless or in a window as the options say, writes the report and
/// screenshot asked for, and returns the process exit status (0 on success).
int runGame(const AppOptions& options);
