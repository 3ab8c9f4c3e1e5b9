#pragma once
/// An engine subsystem (input, physics, drawing, audio) plugged into the world's frame. The
/// world calls these in its fixed frame order; each defaults to nothing.

namespace ek {

class World;
class GameObject;

class System {
 public:
  virtual ~System() = default;
  /// Start of a frame, before any component runs (input is read here).
  virtual void beginFrame(World&) {}
  /// One physics step of `seconds`, after the components' fixedUpdate.
  virtual void fixedStep(World&, float /*seconds*/) {}
  /// After the late updates (visibility is computed here).
  virtual void afterLateUpdate(World&) {}
  /// Drawing, last in the frame before deferred destruction.
  virtual void draw(World&) {}
  /// An object is about to be freed (after its components' onDestroy).
  virtual void objectFreed(GameObject&) {}
};

}  // namespace ek
