#pragma once
// The one way actors switch animations: by AnimationId, whose name is the animator state to
// play. Sits next to the engine Animator on the actor's sprite object, remembers what it
// played last (a repeated request does not restart the state), pauses and resumes, and
// receives the events clips fire at key frames.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/math.h"
#include "engine/core/object.h"
#include "game/player/animation/animation_id.h"

namespace ek {
class Animator;
}
class IAnimatorController;

class AnimatorController : public ek::Component {
  EK_COMPONENT(AnimatorController)
 public:
  /// The id played last through PlayAnimation(id); starts at Idle, so a first Idle request
  /// leaves the animator in its default state.
  AnimationId currentAnimation = AnimationId::Idle;
  ek::Handle<ek::Animator> animator;
  /// Objects told about attack events (through their IAnimationReporter component).
  std::vector<ek::Handle<ek::GameObject>> animationObservers;

  /// Plays the state named like `id` from its start, unless `id` is what played last.
  void PlayAnimation(AnimationId id);
  /// Plays the state named `clip` (nothing for an empty name); currentAnimation stays.
  void PlayAnimation(const std::string& clip);
  /// Freezes the pose (playback speed 0) / resumes it (speed 1).
  void PauseAnimation();
  void UnpauseAnimation();
  /// Registers the owner that hears the Attack and UsePowerUp events; null unregisters.
  void Initialize(IAnimatorController* owner) { owner_ = owner; }

  // Clip-event receivers.
  void Attack();
  void UsePowerUp();
  /// "x,y" with "." as the decimal point on every device; anything else is ignored.
  void ChangeLocalPosition(std::string_view text);
  void ChangeLocalPositionX(float x);
  void ChangeLocalPositionY(float y);

  void declareFields(ek::Fields& f) override;
  void report(nlohmann::json& entry) const override;
  bool onMessage(std::string_view name, const ek::MessageArg& arg) override;
  void awake() override;

 private:
  ek::Animator* fetchAnimator();
  IAnimatorController* owner_ = nullptr;
};

/// Parses "x,y" (two numbers, "." as decimal point, white space, a sign, an exponent or
/// parentheses for a negative allowed); nothing on any other text. Independent of the locale.
std::optional<ek::Vec2> parseLocalPosition(std::string_view text);
