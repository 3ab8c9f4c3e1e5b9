#pragma once

namespace ek {
class World;

/// Adds the engine's subsystems to a new world, in frame order: input first, then physics,
/// presentation (window or headless twin) and audio. The game's executable and the test
/// fixture both use this, so tests run the same engine the game does.
void addEngineSystems(World& world);
}  // namespace ek
