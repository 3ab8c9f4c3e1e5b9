#pragma once
/// Blinks a sprite or a tile map by its transparency, endlessly or for a while, and can
/// switch itself on with the object (`autoActivate`) for a short warning blink.

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/object.h"

namespace ek {
class SpriteRenderer;
class TileMap;
}  // namespace ek

class AlphaBlinkEffect : public ek::Component {
  EK_COMPONENT(AlphaBlinkEffect)

 public:
  static constexpr float kDamageBlinkDuration = 0.3f;

  float maxAmount = 1, minAmount = 0.5f;
  float blinkSpeed = 10;  // radians per second of the blink's cosine
  ek::Handle<ek::TileMap> tilemapRenderer;
  ek::Handle<ek::SpriteRenderer> spriteRenderer;
  bool playBlinkEffect = false;
  float aliveDuration = 0.4f;  // seconds of the automatic blink
  bool autoActivate = false;
  ek::Color color = ek::Color::white();

  void declareFields(ek::Fields& f) override {
    f("maxAmount", maxAmount)("minAmount", minAmount)("blinkSpeed", blinkSpeed)("aliveDuration", aliveDuration);
    f("autoActivate", autoActivate);
  }
  void awake() override;
  void onEnable() override;
  /// {"alphaBlink": {"playBlinkEffect", "alpha"}}
  void report(nlohmann::json& entry) const override;

  void PlayBlinkEffect(float duration);
  void PlayBlinkEffect();
  void StopBlinkEffect();
  void BecomeInvisible();
  void BecomeVisible();
  void PlayDamageEffect() { startRoutine(_DamageBlink()); }

  float alpha() const;

 private:
  void setAlpha(float alpha);
  float blinkValue() const;
  ek::Routine _TimedBlink(float duration);
  ek::Routine _Blink();
  ek::Routine _DamageBlink();
  bool awoken_ = false;
};
