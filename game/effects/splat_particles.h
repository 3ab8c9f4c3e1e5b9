#pragma once
/// Blood that leaves splats where it lands. The emitter throws a burst of droplets (copies of
/// `particleTemplate`, each with a SplatParticle) in a cone around its up direction; every
/// droplet that hits something becomes a splat (`splatPrefab`, carrying a BloodSplat) at the
/// point of impact, collected under one "SplatHolder" object of the scene.

#include <string>

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/object.h"

namespace ek {
class GameObject;
struct Collision2D;
}  // namespace ek

class SplatParticles : public ek::Component {
  EK_COMPONENT(SplatParticles)

 public:
  /// A droplet: a small body with a collider and a SplatParticle.
  std::string particleTemplate = "Effects/BloodDrop";
  std::string splatPrefab = "Effects/BloodSplat";
  int particleCount = 10;
  float minSpeed = 3, maxSpeed = 7;  // units/s
  float spreadAngle = 100;           // degrees of the cone around the emitter's up
  ek::Handle<ek::GameObject> splatHolder;

  void declareFields(ek::Fields& f) override {
    f("particleTemplate", particleTemplate)("splatPrefab", splatPrefab)("particleCount", particleCount);
    f("minSpeed", minSpeed)("maxSpeed", maxSpeed)("spreadAngle", spreadAngle);
  }
  void awake() override;
  /// A droplet hit something at `point`: a foreground splat lies there.
  void OnParticleCollision(ek::Vec2 point);

 private:
  void emit();
};

/// One droplet of a SplatParticles burst: tells its emitter where it hit, then disappears.
/// Droplets that hit nothing are gone after `lifetime`.
class SplatParticle : public ek::Component {
  EK_COMPONENT(SplatParticle)

 public:
  ek::Handle<SplatParticles> emitter;
  float lifetime = 2;  // seconds

  void declareFields(ek::Fields& f) override { f("lifetime", lifetime); }
  void start() override;
  void onCollisionEnter2D(const ek::Collision2D& collision) override;

 private:
  bool landed_ = false;
};

/// Kept for scene data that names it; splats come from SplatParticles.
class RayCastSplat : public ek::Component {
  EK_COMPONENT(RayCastSplat)

 public:
  std::string particles, splatPrefab;
  ek::Handle<ek::GameObject> splatHolder;

  void declareFields(ek::Fields& f) override { f("particles", particles)("splatPrefab", splatPrefab); }
};
