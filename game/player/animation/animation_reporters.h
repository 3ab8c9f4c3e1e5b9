#pragma once
// Who hears the events animation clips fire at key frames.

/// An owner registered with AnimatorController::Initialize.
class IAnimatorController {
 public:
  virtual ~IAnimatorController() = default;
  virtual void OnUsePowerUp() = 0;
  virtual void OnAnimationAttack() = 0;
};

/// A component of an object listed in AnimatorController::animationObservers.
class IAnimationReporter {
 public:
  virtual ~IAnimationReporter() = default;
  virtual void OnAttack() = 0;
};
