#include "game/world/auto_destroy.h"

#include "engine/core/world.h"

void AutoDestroy::awake() {
  world().destroy(&gameObject(), destructionDelay);
}
