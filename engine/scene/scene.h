#pragma once
/// A loaded scene: a name and the root objects that belong to it. Objects kept across loads
/// belong to the world's persistent scene instead.

#include <string>

namespace ek {

class Scene {
 public:
  explicit Scene(std::string name) : name_(std::move(name)) {}
  const std::string& name() const { return name_; }
  /// True for the scene that holds objects kept across loads.
  bool persistent() const { return persistent_; }

 private:
  friend class World;
  std::string name_;
  bool persistent_ = false;
};

/// Progress of an asynchronous scene load, polled by routines.
struct SceneLoad {
  std::string sceneName;
  /// Set on the frame the new scene became active (or the load failed).
  bool isDone = false;
  bool failed = false;
  std::string error;
  float progress() const { return isDone ? 1.0f : 0.9f; }
};

}  // namespace ek
