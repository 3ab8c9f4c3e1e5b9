#pragma once

namespace ek {
class ComponentRegistry;
}

/// Adds every game component class to the registry: the one explicit list of the game.
void registerGameComponents(ek::ComponentRegistry& registry);
