#pragma once
// Small per-frame looks of a sprite: growing up from nothing, a fixed colourisation through
// the sprite's flash, and a sideways jitter.

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/object.h"

#include "engine/render/sprite_renderer.h"

/// Grows from flat to `maxScaleY` in steps of `delta` every `delay` seconds (the last step
/// may pass it).
class GrowUpEffect : public ek::Component {
  EK_COMPONENT(GrowUpEffect)

 public:
  float maxScaleY = 1;
  float delta = 0.23f;
  float delay = 0.5f;  // seconds between steps

  void declareFields(ek::Fields& f) override { f("maxScaleY", maxScaleY)("delta", delta)("delay", delay); }
  void start() override { startRoutine(_Grow()); }
  /// {"growUp": {"scaleY"}}
  void report(nlohmann::json& entry) const override;

 private:
  ek::Routine _Grow();
};

/// Holds a sprite at a flash amount and colour, and tints it, every frame.
class ColorizeSprite : public ek::Component {
  EK_COMPONENT(ColorizeSprite)

 public:
  float flashAmount = 1;
  ek::Color color = ek::Color::white();       // the flash colour
  ek::Color flashColor = ek::Color::white();  // the sprite's tint
  ek::Handle<ek::SpriteRenderer> renderer;

  void declareFields(ek::Fields& f) override {
    f("flashAmount", flashAmount)("color", color)("flashColor", flashColor)("renderer", renderer);
  }
  void awake() override;
  void update() override;
  /// {"colorize": {"flashAmount", "flashColor"}}: what the sprite was last given.
  void report(nlohmann::json& entry) const override;
};

/// Jitters sideways around the parent: x = sin(time × 40) × 0.05.
class ShakeObject : public ek::Component {
  EK_COMPONENT(ShakeObject)

 public:
  static constexpr float kFrequency = 40;  // radians per second
  static constexpr float kAmplitude = 0.05f;

  void update() override;
  /// {"shake": {"offsetX"}}: the jitter of this frame.
  void report(nlohmann::json& entry) const override;
};
