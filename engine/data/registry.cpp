/*
 * Maps class names to factories; create runs the stored factory on each call, and a repeated name
 * throws while the first factory stays in place.
 */
#include "engine/data/registry.h"

#include <stdexcept>

#include "engine/core/component.h"

namespace ek {

void ComponentRegistry::addFactory(const std::string& name, Factory factory) {
  if (!factories_.emplace(name, std::move(factory)).second)
    throw std::logic_error("component class registered twice: " + name);
}

std::unique_ptr<Component> ComponentRegistry::create(const std::string& name) const {
  auto it = factories_.find(name);
  return it == factories_.end() ? nullptr : it->second();
}

}  // namespace ek
