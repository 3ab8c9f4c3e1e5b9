#pragma once
/// A laser: a beam along the object's facing (its turn about Z) that stops at the first
/// surface of `targetMask`, stretched to reach it, with an impact object (sparks, and the
/// damage object that hurts) kept at the hit point. Switched on and off with a fade.

#include <string>

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/data/layer_mask.h"
#include "engine/physics/collider_2d.h"
#include "engine/physics/physics_2d.h"

class SpriteFadeEffect;

class LaserController : public ek::Component {
  EK_COMPONENT(LaserController)

 public:
  ek::Vec3 direction;
  /// Longest beam, units.
  float distance = 0;
  ek::LayerMask targetMask;
  float speed = 0;  // carried, not consulted
  /// Beam scale per unit of length.
  float factorScale = 2;
  /// Kept at the hit point.
  ek::Handle<ek::GameObject> impact;
  /// The beam, stretched along its local x.
  ek::Handle<ek::GameObject> spriteHolder;
  /// The beam's fade; looked up among the children when empty.
  ek::Handle<SpriteFadeEffect> spriteFadeEffect;
  std::string laserSfx;
  /// The last hit; a ray that hits nothing keeps the beam as it was.
  ek::RaycastHit2D hitImpact;

  void declareFields(ek::Fields& f) override;
  void report(nlohmann::json& entry) const override;
  void lateUpdate() override;

  void Activate();
  void Desactivate();

 private:
  SpriteFadeEffect* fade();
  ek::Routine _FadeOutAndHide();
};
