#pragma once
/// Carries what stands on it (or hangs from it): an object of `layerMaskTarget` that enters
/// its trigger or lands on it becomes its child and moves with it, and is let go to the scene
/// root when it leaves. Rope links use it too, telling their rope which link was grabbed.
/// A rider touching it with several colliders (the hero's body and feet) is let go only when
/// the last of them leaves. A rider let go by one of several overlapping platforms (neighbouring rope links) while
/// still touching another is taken again by that one, so it is never left hanging free.

#include <vector>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/data/layer_mask.h"

namespace ek {
class GameObject;
}

class PlatformSwitchParent : public ek::Component {
  EK_COMPONENT(PlatformSwitchParent)

 public:
  /// Snap the rider to the platform's x when it is taken.
  bool takeThisPositionOnParent = false;
  ek::LayerMask layerMaskTarget;
  /// Told OnParent(this platform) on each take (optional).
  ek::Handle<ek::GameObject> reporterParent;

  void declareFields(ek::Fields& f) override;
  void onTriggerEnter2D(ek::Collider2D& other) override;
  void onTriggerStay2D(ek::Collider2D& other) override;
  void onTriggerExit2D(ek::Collider2D& other) override;
  void onCollisionEnter2D(const ek::Collision2D& collision) override;
  void onCollisionStay2D(const ek::Collision2D& collision) override;
  void onCollisionExit2D(const ek::Collision2D& collision) override;

 private:
  void take(ek::Collider2D& other);
  void attach(ek::GameObject& rider);
  /// Takes a counted rider again when nothing carries it now.
  void takeIfFree(ek::Collider2D& other);
  void release(ek::Collider2D& other);
  /// The object that moves as a whole for this collider: its body's, else its own.
  static ek::GameObject& rider(ek::Collider2D& collider);
  /// Adds `delta` to the rider's count of touching colliders and returns the new count.
  int count(ek::GameObject& rider, int delta);

  struct Touch {
    ek::Handle<ek::GameObject> rider;
    int colliders = 0;
  };
  std::vector<Touch> touching_;
};
