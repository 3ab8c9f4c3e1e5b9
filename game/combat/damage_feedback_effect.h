#pragma once
/// The hit flash of a receiver: drives the flash amount of the sprite on the same object
/// (0 its own colours, 1 the flash colour). A single flash, an endless blink while the hero
/// recovers from a hit, or a timed blink that enemies and breakables use.

#include "engine/core/component.h"
#include "engine/core/object.h"

namespace ek {
class SpriteRenderer;
}

namespace CombatSystem2D {

class DamageFeedbackEffect : public ek::Component {
  EK_COMPONENT(DamageFeedbackEffect)

 public:
  static constexpr float kFlashDuration = 0.3f;  // seconds of a single flash

  float blinkSpeed = 10;  // radians per second of the blink's cosine
  float maxAmount = 1;
  float minAmount = 0.5f;
  /// The sprite flashed: the one on this object, fetched when created.
  ek::Handle<ek::SpriteRenderer> renderer;
  bool playBlinkEffect = false;

  void declareFields(ek::Fields& f) override {
    f("blinkSpeed", blinkSpeed)("maxAmount", maxAmount)("minAmount", minAmount);
  }
  void awake() override;
  void report(nlohmann::json& entry) const override;

  /// Full flash for a moment.
  void PlayDamageEffect() { startRoutine(_Flash()); }
  /// Blinks until StopBlinkDamageEffect (replaces whatever this effect was doing).
  void PlayBlinkDamageEffect();
  /// Blinks for `time` seconds; ignored while a blink runs, so it never restarts or extends one.
  void PlayBlinkDamageEffect(float time);
  /// Back to the sprite's own colours.
  void StopBlinkDamageEffect();

  /// The flash amount now; 0 without a sprite.
  float flashAmount() const;

 private:
  void setFlashAmount(float amount);
  /// cos(game time × blinkSpeed) × scale, or minAmount where that is negative.
  float blinkValue(float scale) const;
  ek::Routine _Flash();
  ek::Routine _EndlessBlink();
  ek::Routine _TimedBlink(float time);
};

}  // namespace CombatSystem2D
