#include "game/register_components.h"

#include "engine/data/registry.h"

void registerGameComponents(ek::ComponentRegistry& /*registry*/) {
}
