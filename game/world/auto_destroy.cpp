/*
 * Plays its clip on waking and schedules the object's delayed destruction.
 */
#include "game/world/auto_destroy.h"

#include "engine/core/world.h"
#include "game/audio/sfx.h"

void AutoDestroy::awake() {
  PlaySfx(audioSfx);
  world().destroy(&gameObject(), destructionDelay);
}
