/*
 * Each time the object is enabled, the clip plays and a countdown starts that ends by switching it
 * off.
 */
#include "game/world/auto_desactivate.h"

#include "engine/core/game_object.h"
#include "game/audio/sfx.h"

namespace CombatSystem2D {

void AutoDesactivate::onEnable() {
  PlaySfx(initialSfx);
  startRoutine(_Desactivate());
}

ek::Routine AutoDesactivate::_Desactivate() {
  co_await ek::Wait(activeDuration);
  gameObject().setActive(false);
}

}  // namespace CombatSystem2D
