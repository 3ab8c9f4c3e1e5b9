#pragma once
/// Ground that crumbles away on request: the animator plays "Remove" and the camera gives a
/// medium shake; after a while the animator plays "Hide", and two seconds later the ground can
/// crumble again. Whether the ground holds anyone up meanwhile is the animation's business
/// (its events switch the colliders, see ColliderSwitch).

#include <string>

#include "engine/core/component.h"
#include "engine/core/object.h"

#include "engine/animation/animator.h"

class RemoveGroundEffect : public ek::Component {
  EK_COMPONENT(RemoveGroundEffect)

 public:
  static constexpr float kHideDuration = 2;  // seconds from "Hide" to intact again

  /// The crumbling picture's animator; the one on this object when not set.
  ek::Handle<ek::Animator> animator;
  float delayDisable = 5;  // seconds from "Remove" to "Hide"
  bool removed = false;
  std::string removeSfx;

  void declareFields(ek::Fields& f) override {
    f("animator", animator)("delayDisable", delayDisable)("removeSfx", removeSfx);
  }
  /// {"removeGround": {"removed", "state" (the animator's), "solid" (a collider of this object is on)}}
  void report(nlohmann::json& entry) const override;
  /// Once while intact: crumble.
  void RemoveGround();
  /// "RemoveGround" (from a trap, switch or animation event) crumbles it.
  bool onMessage(std::string_view name, const ek::MessageArg& arg) override;

 private:
  ek::Routine _Restore();
};
