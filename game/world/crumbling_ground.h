#pragma once
/// What makes a stretch of crumbling ground work in a level: a lever mechanism that crumbles
/// the ground it sits on, and a switch that lets the ground's animation take its colliders
/// away and give them back.

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "game/world/i_lever.h"

class RemoveGroundEffect;

/// On crumbling ground driven by a lever: a pull either way crumbles it (the ground itself
/// ignores pulls while it is already gone).
class CrumblingGroundMechanism : public ek::Component, public ILever {
  EK_COMPONENT(CrumblingGroundMechanism)

 public:
  /// The ground that crumbles; the one on this object when not set.
  ek::Handle<RemoveGroundEffect> removeGroundEffect;

  void declareFields(ek::Fields& f) override { f("removeGroundEffect", removeGroundEffect); }
  void awake() override;

  void LeverIsInRightState() override { Crumble(); }
  void LeverIsInLeftState() override { Crumble(); }
  /// Crumbling ground never keeps a lever waiting.
  bool CanMoveMechanism() override { return true; }

 private:
  void Crumble();
};

/// Switches every collider of `target` off on the message "DisableColliders" and on again on
/// "EnableColliders" (animation events at the key frames of crumbling and mending).
class ColliderSwitch : public ek::Component {
  EK_COMPONENT(ColliderSwitch)

 public:
  /// The object whose colliders switch; this one when not set.
  ek::Handle<ek::GameObject> target;

  void declareFields(ek::Fields& f) override { f("target", target); }
  bool onMessage(std::string_view name, const ek::MessageArg& arg) override;
};
