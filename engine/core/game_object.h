#pragma once
/// A game object: name, tag, layer, active flag, a transform and an ordered list of
/// components. Objects are created and owned by the World; keep Handle<GameObject> to refer
/// to one across frames.

#include <memory>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/transform.h"

namespace ek {

class Scene;

class GameObject final : public Object {
 public:
  /// Made by World::createObject and the data loader; game code never constructs one itself.
  GameObject(World& world, std::string name);
  ~GameObject() override;

  /// Display and lookup name (World::find); not unique.
  std::string name;
  /// A tag compared as a string, e.g. "Player", "Enemy"; "Untagged" by default.
  std::string tag = "Untagged";
  /// True when the tag is exactly `t`.
  bool compareTag(std::string_view t) const { return tag == t; }

  /// Layer 0–31 (names in project data). A change takes effect on contacts and queries at once.
  int layer() const { return layer_; }
  void setLayer(int layer) { layer_ = layer < 0 || layer > 31 ? 0 : layer; }

  /// The object's own transform, owned by the object.
  Transform& transform() { return transform_; }
  const Transform& transform() const { return transform_; }
  /// The world that owns the object.
  World& world() const { return *world_; }
  /// The scene the object belongs to (its root's scene).
  Scene& scene() const;

  /// The object's own active flag, whatever its ancestors are.
  bool activeSelf() const { return activeSelf_; }
  /// Active itself and every ancestor active.
  bool activeInHierarchy() const { return activeInHierarchy_; }
  /// Activating wakes components that never woke and calls onEnable; deactivating calls
  /// onDisable and stops the routines of every component below.
  void setActive(bool active);

  /// Adds a component of type T; when the object is active it wakes and is enabled at once.
  template <class T, class... Args>
  T* addComponent(Args&&... args) {
    auto owned = std::make_unique<T>(std::forward<Args>(args)...);
    T* raw = owned.get();
    attach(std::move(owned), true);
    return raw;
  }
  /// First component of type T (or implementing T) in order, or null.
  template <class T>
  T* getComponent() const {
    for (const auto& c : components_)
      if (auto* t = dynamic_cast<T*>(c.get()); t && !c->isDestroyed()) return t;
    return nullptr;
  }
  /// Every live component of type T (or implementing T), in order.
  template <class T>
  std::vector<T*> getComponents() const {
    std::vector<T*> out;
    for (const auto& c : components_)
      if (auto* t = dynamic_cast<T*>(c.get()); t && !c->isDestroyed()) out.push_back(t);
    return out;
  }
  /// This object first, then its descendants depth first; inactive ones only on request.
  template <class T>
  T* getComponentInChildren(bool includeInactive = false) {
    if (!includeInactive && !activeInHierarchy_) return nullptr;
    if (T* t = getComponent<T>()) return t;
    for (Transform* child : transform_.children())
      if (T* t = child->gameObject().getComponentInChildren<T>(includeInactive)) return t;
    return nullptr;
  }
  /// Like getComponentInChildren, but every match, in the same order.
  template <class T>
  std::vector<T*> getComponentsInChildren(bool includeInactive = false) {
    std::vector<T*> out;
    collectInChildren(out, includeInactive);
    return out;
  }
  /// This object first, then its ancestors.
  template <class T>
  T* getComponentInParent() {
    for (Transform* t = &transform_; t; t = t->parent())
      if (T* found = t->gameObject().getComponent<T>()) return found;
    return nullptr;
  }
  /// Every component in order, including ones waiting for destruction; the object owns them.
  const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

  /// Calls onMessage on every component, in order; true when one of them handled it.
  bool sendMessage(std::string_view name, const MessageArg& arg = {});

  /// Whether the object (as a root) is kept when another scene loads.
  bool keptAcrossLoads() const;

  // Used by the world and the data loader.
  /// Takes ownership of `component` and appends it; with `wake`, a live active object wakes it at once.
  void attach(std::unique_ptr<Component> component, bool wake);
  /// Recomputes activeInHierarchy from the own flag and the parent (after a reparent or
  /// setActive), calling the enable or disable hooks when it changes.
  void refreshActiveInHierarchy();

 private:
  friend class World;
  friend class Transform;
  template <class T>
  void collectInChildren(std::vector<T*>& out, bool includeInactive) {
    if (!includeInactive && !activeInHierarchy_) return;
    for (T* t : getComponents<T>()) out.push_back(t);
    for (Transform* child : transform_.children()) child->gameObject().collectInChildren(out, includeInactive);
  }
  void applyActiveChange(bool nowActive);

  World* world_;
  Scene* scene_ = nullptr;
  Transform transform_;
  std::vector<std::unique_ptr<Component>> components_;
  int layer_ = 0;
  bool live_ = false;  // adopted by the world: hooks run from now on
  bool activeSelf_ = true;
  bool activeInHierarchy_ = true;
};

}  // namespace ek
