#pragma once
/// The singleton convention of the game's managers and screens, written once:
///  1. instance() with nothing registered searches the loaded scenes for an object of the
///     class and registers the first found;
///  2. when there is none, the class's template (T::kTemplatePath) is created at the origin
///     with no rotation and its component of that class is registered;
///  3. the registered object is kept across scene loads;
///  4. claimSingleton(this), called from awake(), makes a later duplicate destroy its own
///     object (for the classes that do that).
/// A few classes vary a step (a hero born at a spawn point, a camera that belongs to its
/// scene); they pass their own creation step and keep-across-loads choice instead of
/// writing the convention again. Registrations live in the current world, so each test world
/// starts empty.

#include "engine/core/world.h"

namespace ek {

/// The registered instance of T, or null; no search and no creation.
template <class T>
T* registeredSingleton() {
  Component* c = World::current().singletonSlot(typeid(T)).get();
  return c && !c->isDestroyed() ? static_cast<T*>(c) : nullptr;
}

/// Steps 1–3 with a creation step of the class's own: `create()` returns the new instance,
/// or null to create none. With `keep` false the instance stays with its scene.
template <class T, class Create>
T* singletonInstance(Create&& create, bool keep = true) {
  if (T* registered = registeredSingleton<T>()) return registered;
  World& world = World::current();
  T* found = world.findObjectOfType<T>();
  if (!found) found = create();
  if (!found) return nullptr;
  world.singletonSlot(typeid(T)) = found;
  if (keep) world.keepAcrossLoads(&found->gameObject());
  return found;
}

/// The registered instance of T, found or created from T::kTemplatePath as above; null when
/// the template is missing or bad (logged).
template <class T>
T* singletonInstance() {
  return singletonInstance<T>([]() -> T* {
    GameObject* created = World::current().instantiate(T::kTemplatePath);
    T* component = created ? created->getComponentInChildren<T>(true) : nullptr;
    if (created && !component) logError("template \"", T::kTemplatePath, "\" has no ", T::kClassName);
    return component;
  });
}

/// Registers `self` when the place is free (keeping it across loads when `keep`); a later
/// instance leaves the registered one alone and stays a plain component. True when `self`
/// holds the place.
template <class T>
bool registerSingletonIfFree(T* self, bool keep = true) {
  if (T* holder = registeredSingleton<T>()) return holder == self;
  self->world().singletonSlot(typeid(T)) = self;
  if (keep) self->world().keepAcrossLoads(&self->gameObject());
  return true;
}

/// Registers `self` when no other instance is registered (and keeps it across loads).
/// Returns false, destroying self's object, when a different instance already holds the
/// place.
template <class T>
bool claimSingleton(T* self) {
  if (registerSingletonIfFree(self)) return true;
  self->world().destroy(&self->gameObject());
  return false;
}

}  // namespace ek
