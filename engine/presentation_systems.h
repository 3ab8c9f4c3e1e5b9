#pragma once

namespace ek {
class World;

/// Adds animation, drawing (a window unless the world is headless), UI, device input
/// (keyboard, game pad, touch overlay) and audio to a world that already has its Input
/// subsystem. Called from addEngineSystems. Throws DataError on bad display or input data,
/// std::runtime_error when a window was asked for and cannot be opened.
void addPresentationSystems(World& world);
}  // namespace ek
