/*
 * Passes a component's requests on to its object and world, and runs the enable or disable hook
 * only when the flag really flips on a woken component of an active object.
 */
#include "engine/core/component.h"

#include "engine/core/game_object.h"
#include "engine/core/world.h"

namespace ek {

Component::~Component() = default;

Transform& Component::transform() const { return gameObject_->transform(); }
World& Component::world() const { return gameObject_->world(); }

bool Component::isActiveAndEnabled() const { return enabled_ && gameObject_->activeInHierarchy(); }

void Component::setEnabled(bool enabled) {
  if (enabled == enabled_) return;
  enabled_ = enabled;
  // The flag is already stored, so GameObject::applyActiveChange finds the new value when an
  // inactive object is activated.
  if (!gameObject_->activeInHierarchy() || !awoken_ || isDestroyed()) return;
  if (enabled) world().enableComponent(*this);
  else onDisable();
}

RoutineRef Component::startRoutine(Routine routine) { return world().routines().start(*this, std::move(routine)); }
void Component::stopRoutine(const RoutineRef& routine) { world().routines().stop(routine); }
void Component::stopAllRoutines() { world().routines().stopAll(*this); }

}  // namespace ek
