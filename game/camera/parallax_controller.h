#pragma once
/// A background layer that moves with the hero's movement times `factor_x` / `factor_y` times
/// `speedCoefficient`: a factor near 1 keeps the layer almost still on screen (far away), near 0
/// lets it pass like the ground. In its first frame it moves by the hero's whole scaled position,
/// so over time it stands at its scene position plus that scaled position.

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/data/enum_names.h"

enum class ParallaxType { X = 0, Y = 1, XY = 2 };
EK_ENUM_NAMES(ParallaxType, {"X", ParallaxType::X}, {"Y", ParallaxType::Y}, {"XY", ParallaxType::XY})

class ParallaxController : public ek::Component {
  EK_COMPONENT(ParallaxController)

 public:
  // Only the factors on x and y, offsetZ, speedCoefficient and lastpos move the layer; the other
  // fields are kept for the scenes that set them.
  float speed = 1;
  ek::Vec3 initialPosition;
  ParallaxType parallaxType = ParallaxType::X;
  float factor_x = 0, factor_y = 0, factor_z = 0;
  /// Depth moved every frame (0 keeps the layer's depth).
  float offsetZ = 0;
  float damp = 0.4f;
  float speedCoefficient = 0;
  /// The hero's scaled position of the last frame.
  ek::Vec3 lastpos;
  ek::Vec3 vel;

  void declareFields(ek::Fields& f) override;
  void update() override;
};
