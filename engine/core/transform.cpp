/*
 * Computes world values by walking the parent chain: a point is scaled, rotated and offset at each
 * level going up, and the inverse undoes these steps in reverse order from the root down. World
 * setters convert into the parent's space and end in the local setters, which take the change
 * stamps. setParent() relinks, stamps the change and then restores the world pose through those
 * setters.
 */
#include "engine/core/transform.h"

#include <algorithm>

#include "engine/core/game_object.h"

namespace ek {

namespace {
Vec3 scaled(Vec3 v, Vec3 s) { return {v.x * s.x, v.y * s.y, v.z * s.z}; }
Vec3 unscaled(Vec3 v, Vec3 s) {
  // An axis scaled to 0 cannot be undone and gives 0 instead of infinity.
  auto div = [](float a, float b) { return b != 0 ? a / b : 0.0f; };
  return {div(v.x, s.x), div(v.y, s.y), div(v.z, s.z)};
}
}  // namespace

// With scale 2, a 180° turn about y and position (5,0,0), local (1,0,0) becomes (2,0,0), then
// (-2,0,0), then (3,0,0) in the parent's space.
Vec3 Transform::transformPoint(Vec3 local) const {
  Vec3 inParent = localPosition_ + localRotation_.rotate(scaled(local, localScale_));
  return parent_ ? parent_->transformPoint(inParent) : inParent;
}

Vec3 Transform::inverseTransformPoint(Vec3 world) const {
  Vec3 inParent = parent_ ? parent_->inverseTransformPoint(world) : world;
  return unscaled(localRotation_.inverse().rotate(inParent - localPosition_), localScale_);
}

Vec3 Transform::position() const { return parent_ ? parent_->transformPoint(localPosition_) : localPosition_; }

void Transform::setPosition(Vec3 world) { setLocalPosition(parent_ ? parent_->inverseTransformPoint(world) : world); }

Quat Transform::rotation() const { return parent_ ? parent_->rotation() * localRotation_ : localRotation_; }

void Transform::setRotation(Quat world) { setLocalRotation(parent_ ? parent_->rotation().inverse() * world : world); }

Vec3 Transform::lossyScale() const { return parent_ ? scaled(parent_->lossyScale(), localScale_) : localScale_; }

void Transform::setParent(Transform* parent, bool keepWorldPose) {
  if (parent == parent_) return;
  if (parent && (parent == this || parent->isChildOf(*this))) return;
  // Read before relinking, because the pose comes from the current chain of parents.
  Vec3 worldPosition = position();
  Quat worldRotation = rotation();
  Scene* scene = &owner_->scene();
  if (parent_) std::erase(parent_->children_, this);
  parent_ = parent;
  // Only roots record their scene; a child belongs to its root's.
  owner_->scene_ = parent_ ? nullptr : scene;
  if (parent_) parent_->children_.push_back(this);
  touch();
  turned_ = reparented_ = changed_;
  // The local scale is left as it is, so the world scale can change under a scaled parent.
  if (keepWorldPose) {
    setPosition(worldPosition);
    setRotation(worldRotation);
  }
  owner_->refreshActiveInHierarchy();
}

Transform* Transform::child(int index) const {
  return index >= 0 && index < childCount() ? children_[static_cast<std::size_t>(index)] : nullptr;
}

// Each step takes the first child of that name, without trying a later sibling if the rest of the
// path fails; an empty path gives this transform itself.
Transform* Transform::find(std::string_view path) const {
  const Transform* current = this;
  while (!path.empty() && current) {
    std::size_t slash = path.find('/');
    std::string_view name = path.substr(0, slash);
    path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
    const Transform* next = nullptr;
    for (Transform* c : current->children_)
      if (c->owner_->name == name) { next = c; break; }
    current = next;
  }
  return const_cast<Transform*>(current);
}

// Changes are not passed down to children, so the walk looks up: own stamp 4 under a parent
// stamped 7 gives 7.
std::uint64_t Transform::lastChange() const {
  std::uint64_t latest = 0;
  for (const Transform* t = this; t; t = t->parent_) latest = std::max(latest, t->changed_);
  return latest;
}

std::uint64_t Transform::lastTurnOrScale() const {
  std::uint64_t latest = 0;
  for (const Transform* t = this; t; t = t->parent_) latest = std::max(latest, t->turned_);
  return latest;
}

std::uint64_t Transform::lastReparent() const {
  std::uint64_t latest = 0;
  for (const Transform* t = this; t; t = t->parent_) latest = std::max(latest, t->reparented_);
  return latest;
}

Transform& Transform::root() { return parent_ ? parent_->root() : *this; }

bool Transform::isChildOf(const Transform& ancestor) const {
  for (const Transform* p = parent_; p; p = p->parent_)
    if (p == &ancestor) return true;
  return false;
}

}  // namespace ek
