#pragma once
/// Ground that crumbles away on request: the animator plays "Remove", and after a while
/// "Hide"; two seconds later the ground can crumble again.

#include <string>

#include "engine/core/component.h"
#include "engine/core/object.h"

#include "engine/animation/animator.h"

class RemoveGroundEffect : public ek::Component {
  EK_COMPONENT(RemoveGroundEffect)

 public:
  static constexpr float kHideDuration = 2;  // seconds from "Hide" to intact again

  ek::Handle<ek::Animator> animator;
  float delayDisable = 5;  // seconds from "Remove" to "Hide"
  bool removed = false;
  std::string removeSfx;

  void declareFields(ek::Fields& f) override {
    f("animator", animator)("delayDisable", delayDisable)("removeSfx", removeSfx);
  }
  void report(nlohmann::json& entry) const override;
  /// Once while intact: crumble.
  void RemoveGround();
  /// "RemoveGround" (from a trap, switch or animation event) crumbles it.
  bool onMessage(std::string_view name, const ek::MessageArg& arg) override;

 private:
  ek::Routine _Restore();
};
