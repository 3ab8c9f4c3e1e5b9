/*
 * Keeps each object's cached activeInHierarchy_ in step with its own flag and its parent's cached
 * state. setActive leads to refreshActiveInHierarchy, which calls applyActiveChange only when the
 * result differs. That call handles this object's components first, then refreshes the children,
 * so a change travels down the tree and stops where nothing changed.
 */
#include "engine/core/game_object.h"

#include "engine/core/world.h"

namespace ek {

GameObject::GameObject(World& world, std::string name_) : name(std::move(name_)), world_(&world), transform_(*this) {}

GameObject::~GameObject() = default;

Scene& GameObject::scene() const {
  // Only the root's scene_ counts; a root without one falls back to the world's active scene.
  const Transform* root = &transform_;
  while (root->parent()) root = root->parent();
  Scene* s = root->gameObject().scene_;
  return s ? *s : world_->activeScene();
}

bool GameObject::keptAcrossLoads() const { return scene().persistent(); }

void GameObject::setActive(bool active) {
  if (active == activeSelf_) return;
  activeSelf_ = active;
  refreshActiveInHierarchy();
}

void GameObject::refreshActiveInHierarchy() {
  Transform* parent = transform_.parent();
  bool now = activeSelf_ && (!parent || parent->gameObject().activeInHierarchy_);
  if (now != activeInHierarchy_) applyActiveChange(now);
}

void GameObject::applyActiveChange(bool nowActive) {
  activeInHierarchy_ = nowActive;
  world_->structureChanged();
  if (live_ && !isDestroyed()) {
    // Index loops: hooks may add components; the new ones are woken by attach.
    std::size_t count = components_.size();
    for (std::size_t i = 0; i < count; ++i) {
      Component& c = *components_[i];
      if (c.isDestroyed()) continue;
      if (nowActive) {
        if (!c.awoken_) world_->wake(c);
        else if (c.enabled_) world_->enableComponent(c);
      } else {
        if (c.awoken_ && c.enabled_) c.onDisable();
        c.stopAllRoutines();
      }
      // The nested call has already brought components and children to the newer state; carrying
      // on would apply the old one.
      if (activeInHierarchy_ != nowActive) return;  // a hook toggled us again
    }
  }
  // Walks a copy, since hooks run during the refresh may change the child list.
  for (Transform* child : std::vector<Transform*>(transform_.children())) child->gameObject().refreshActiveInHierarchy();
}

void GameObject::attach(std::unique_ptr<Component> component, bool wake) {
  Component* raw = component.get();
  raw->gameObject_ = this;
  components_.push_back(std::move(component));
  world_->structureChanged();
  if (wake && live_ && activeInHierarchy_ && !isDestroyed()) world_->wake(*raw);
}

bool GameObject::sendMessage(std::string_view name, const MessageArg& arg) {
  bool handled = false;
  std::size_t count = components_.size();
  // onMessage stands left of ||, so later components still get the message after one has handled
  // it.
  for (std::size_t i = 0; i < count; ++i)
    if (!components_[i]->isDestroyed()) handled = components_[i]->onMessage(name, arg) || handled;
  return handled;
}

}  // namespace ek
