#pragma once
/// The list of component classes that data may name. The engine's classes are added by
/// registerEngineComponents, the game's by its own one function; a duplicate name is a
/// programming error and throws at start-up.

#include <functional>
#include <map>
#include <memory>
#include <string>

namespace ek {

class Component;

class ComponentRegistry {
 public:
  using Factory = std::function<std::unique_ptr<Component>()>;

  template <class T>
  void add() {
    addFactory(T::kClassName, [] { return std::make_unique<T>(); });
  }
  /// Throws std::logic_error when `name` is already taken.
  void addFactory(const std::string& name, Factory factory);
  /// A new component of that class, or null when no class has that name.
  std::unique_ptr<Component> create(const std::string& name) const;
  bool has(const std::string& name) const { return factories_.count(name) != 0; }

 private:
  std::map<std::string, Factory, std::less<>> factories_;
};

/// Adds every engine component class.
void registerEngineComponents(ComponentRegistry& registry);

}  // namespace ek
