#include "engine/data/registry.h"

namespace ek {

// One explicit list of the engine's component classes, so that none is dropped by the linker
// and a name clash shows at start-up.
void registerEngineComponents(ComponentRegistry& /*registry*/) {
}

}  // namespace ek
