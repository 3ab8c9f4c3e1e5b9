#pragma once
/// The singleton convention of the game's managers and screens, written once:
///  1. instance() with nothing registered searches the loaded scenes for an object of the
///     class and registers the first found;
///  2. when there is none, the class's template (T::kTemplatePath) is created at the origin
///     with no rotation and its component of that class is registered;
///  3. the registered object is kept across scene loads;
///  4. claimSingleton(this), called from awake(), makes a later duplicate destroy its own
///     object (for the classes that do that).
/// Registrations live in the current world, so each test world starts empty.

#include "engine/core/world.h"

namespace ek {

/// The registered instance of T, found or created as above; null when the template is
/// missing or bad (logged).
template <class T>
T* singletonInstance() {
  World& world = World::current();
  Handle<Component>& slot = world.singletonSlot(typeid(T));
  if (Component* c = slot.get(); c && !c->isDestroyed()) return static_cast<T*>(c);
  T* found = world.findObjectOfType<T>();
  if (!found) {
    GameObject* created = world.instantiate(T::kTemplatePath);
    found = created ? created->getComponentInChildren<T>(true) : nullptr;
    if (!found) {
      if (created) logError("template \"", T::kTemplatePath, "\" has no ", T::kClassName);
      return nullptr;
    }
  }
  slot = found;
  world.keepAcrossLoads(&found->gameObject());
  return found;
}

/// Registers `self` when no other instance is registered (and keeps it across loads).
/// Returns false, destroying self's object, when a different instance already holds the
/// place.
template <class T>
bool claimSingleton(T* self) {
  World& world = self->world();
  Handle<Component>& slot = world.singletonSlot(typeid(T));
  Component* holder = slot.get();
  if (holder && holder != self && !holder->isDestroyed()) {
    world.destroy(&self->gameObject());
    return false;
  }
  slot = self;
  world.keepAcrossLoads(&self->gameObject());
  return true;
}

/// True when `self` is the registered instance of T (no lookup or creation).
template <class T>
bool isSingletonInstance(const T* self) {
  return World::current().singletonSlot(typeid(T)).get() == self;
}

}  // namespace ek
