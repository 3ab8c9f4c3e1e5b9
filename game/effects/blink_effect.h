#pragma once
/// Blinks a sprite by its transparency (its colour kept): a single blink, an endless one,
/// one for a while, and fades in and out.

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/object.h"

namespace ek {
class SpriteRenderer;
}

class BlinkEffect : public ek::Component {
  EK_COMPONENT(BlinkEffect)

 public:
  static constexpr float kSingleBlinkDuration = 0.2f;

  float blinkSpeed = 1;  // radians per second of the blink's cosine
  float fadeInSpeed = 1, fadeOutSpeed = 1;  // transparency per second
  float maxBlinkAmount = 0.4f;
  ek::Handle<ek::SpriteRenderer> spriteRenderer;
  bool playBlinkEffect = false;
  /// The sprite's colour when created; blinks change only its transparency.
  ek::Color currentColor = ek::Color::white();

  void declareFields(ek::Fields& f) override {
    f("blinkSpeed", blinkSpeed)("fadeInSpeed", fadeInSpeed)("fadeOutSpeed", fadeOutSpeed)("maxBlinkAmount", maxBlinkAmount);
  }
  void awake() override;
  /// {"blink": {"playBlinkEffect", "alpha"}}
  void report(nlohmann::json& entry) const override;
  /// "PlayBlinkEffect" (with a duration in seconds as its argument, or none to blink on) and
  /// "StopBlinkEffect", so that scene data (animation events) can start and stop a blink.
  bool onMessage(std::string_view name, const ek::MessageArg& arg) override;

  /// Invisible for a moment.
  void PlayEffect() { startRoutine(_SingleBlink()); }
  void PlayBlinkEffect();
  /// Blinks, and stops after `duration` seconds.
  void PlayBlinkEffect(float duration);
  void StopBlinkEffect();
  /// Invisible until shown again.
  void Dissapear();
  void FadeInEffect() { startRoutine(_Fade(0, 1, fadeInSpeed)); }
  void FadeOutEffect() { startRoutine(_Fade(1, 0, -fadeOutSpeed)); }

  float alpha() const;

 private:
  void setAlpha(float alpha);
  ek::Routine _SingleBlink();
  ek::Routine _Blink();
  ek::Routine _StopAfter(float duration);
  ek::Routine _Fade(float from, float to, float speed);
};
