#pragma once
/// Position, rotation and scale of a game object relative to its parent. World values are
/// computed from the chain of parents on each read; nothing is cached, so a parent's move is
/// seen by its children at once. Every change is stamped, so that a reader who synced with a
/// transform (the physics layer, each step) can tell cheaply whether it or an ancestor changed
/// since.

#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/core/math.h"
#include "engine/core/rotation.h"

namespace ek {

class GameObject;

class Transform {
 public:
  /// Made by its GameObject, which owns it; never constructed on its own.
  explicit Transform(GameObject& owner) : owner_(&owner) {}
  Transform(const Transform&) = delete;
  Transform& operator=(const Transform&) = delete;

  /// The object this transform belongs to.
  GameObject& gameObject() const { return *owner_; }

  /// Position relative to the parent, in the parent's units (world units for a root).
  Vec3 localPosition() const { return localPosition_; }
  void setLocalPosition(Vec3 p) {
    localPosition_ = p;
    touch();
  }
  /// Euler angles in degrees relative to the parent (z, then x, then y).
  Vec3 localEulerAngles() const { return localRotation_.euler(); }
  void setLocalEulerAngles(Vec3 degrees) { setLocalRotation(Quat::fromEuler(degrees)); }
  /// Rotation relative to the parent.
  Quat localRotation() const { return localRotation_; }
  void setLocalRotation(Quat q) {
    localRotation_ = q;
    touch();
    turned_ = changed_;
  }
  /// Scale relative to the parent (1 = unscaled).
  Vec3 localScale() const { return localScale_; }
  void setLocalScale(Vec3 s) {
    localScale_ = s;
    touch();
    turned_ = changed_;
  }

  /// World position.
  Vec3 position() const;
  void setPosition(Vec3 world);
  /// World rotation.
  Quat rotation() const;
  void setRotation(Quat world);
  /// World rotation as Euler angles in degrees.
  Vec3 eulerAngles() const { return rotation().euler(); }
  void setEulerAngles(Vec3 degrees) { setRotation(Quat::fromEuler(degrees)); }
  /// World scale, assuming rotations that keep axes aligned (turns of 180° about y, 2D z turns
  /// leave lengths alone).
  Vec3 lossyScale() const;

  /// The object's local +x, +y and +z axes in world space. A turn of 180° about the vertical
  /// axis makes `right()` point to world -x.
  Vec3 right() const { return rotation().rotate({1, 0, 0}); }
  Vec3 up() const { return rotation().rotate({0, 1, 0}); }
  Vec3 forward() const { return rotation().rotate({0, 0, 1}); }
  /// True when the object is mirrored horizontally (its right axis points to world -x).
  bool facesLeft() const { return right().x < 0; }

  /// Moves by a world-space offset.
  void translate(Vec3 worldDelta) { setPosition(position() + worldDelta); }
  /// Turns by Euler angles in degrees, applied after the current local rotation.
  void rotate(Vec3 eulerDegrees) { setLocalRotation(localRotation_ * Quat::fromEuler(eulerDegrees)); }

  /// Point from local to world space and back.
  Vec3 transformPoint(Vec3 local) const;
  Vec3 inverseTransformPoint(Vec3 world) const;
  /// Direction from local to world space (rotation only).
  Vec3 transformDirection(Vec3 local) const { return rotation().rotate(local); }

  /// The parent, or null for a root. Parents do not own their children (objects are owned by the World).
  Transform* parent() const { return parent_; }
  /// Reparents; with `keepWorldPose` the world position and rotation stay as they were.
  /// A null parent makes the object a root. Cycles are refused (the call does nothing).
  void setParent(Transform* parent, bool keepWorldPose = true);
  /// Direct children in the order they were attached.
  const std::vector<Transform*>& children() const { return children_; }
  int childCount() const { return static_cast<int>(children_.size()); }
  /// The direct child at `index`, or null when out of range.
  Transform* child(int index) const;
  /// A descendant by a path of names separated by '/', e.g. "Sensors/Ground"; null if none.
  Transform* find(std::string_view path) const;
  /// The topmost ancestor (this transform when it has no parent).
  Transform& root();
  /// True when `ancestor` is a parent, grandparent and so on (not this transform itself).
  bool isChildOf(const Transform& ancestor) const;

  // ---- change stamps ----
  /// The stamp of the latest change to any transform so far (changes count up from 1).
  static std::uint64_t latestStamp() { return stamps_; }
  /// The stamp of the latest change of this transform or an ancestor (position, rotation,
  /// scale or parent), 0 when none changed since they were made.
  std::uint64_t lastChange() const;
  /// The stamp of the latest change of rotation, scale or parent of this transform or an
  /// ancestor: what the world rotation and scale depend on (moves do not count).
  std::uint64_t lastTurnOrScale() const;
  /// The stamp of the latest change of parent of this transform or an ancestor.
  std::uint64_t lastReparent() const;

 private:
  friend class GameObject;
  void touch() { changed_ = ++stamps_; }

  static inline std::uint64_t stamps_ = 0;  // one engine thread: a plain counter
  GameObject* owner_;
  std::uint64_t changed_ = 0, turned_ = 0, reparented_ = 0;
  Transform* parent_ = nullptr;
  std::vector<Transform*> children_;
  Vec3 localPosition_;
  Quat localRotation_;
  Vec3 localScale_{1, 1, 1};
};

}  // namespace ek
