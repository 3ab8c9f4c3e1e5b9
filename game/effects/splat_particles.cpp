/*
 * Throws one burst of droplets on awake and turns their landings into splats. Each droplet carries
 * a handle back to its emitter; its first collision with something other than blood reports the
 * point through that handle and destroys the droplet. The emitter then creates the splat and files
 * it under the holder, which awake makes before the burst.
 */
#include "game/effects/splat_particles.h"

#include <cmath>

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/physics/collision_2d.h"
#include "engine/physics/rigid_body_2d.h"
#include "game/effects/blood_splat.h"

namespace {
constexpr float kDegreesToRadians = 0.01745329f;
}

void SplatParticles::awake() {
  splatHolder = world().createObject("SplatHolder");
  emit();
}

void SplatParticles::emit() {
  ek::Vec3 up = transform().up();
  // Up as an angle: an unrotated emitter has up (0, 1), which gives 90 degrees.
  float around = std::atan2(up.y, up.x);
  for (int i = 0; i < particleCount; ++i) {
    ek::GameObject* drop = world().instantiate(particleTemplate, transform().position());
    if (!drop) return;  // logged by instantiate
    if (auto* particle = drop->getComponent<SplatParticle>()) particle->emitter = this;
    // The half makes `spreadAngle` the full width of the cone: 100 gives -50 to +50 degrees around
    // up.
    float angle = around + world().random().range(-spreadAngle, spreadAngle) * 0.5f * kDegreesToRadians;
    float speed = world().random().range(minSpeed, maxSpeed);
    if (auto* body = drop->getComponent<ek::RigidBody2D>()) body->setVelocity({std::cos(angle) * speed, std::sin(angle) * speed});
  }
}

void SplatParticles::OnParticleCollision(ek::Vec2 point) {
  ek::GameObject* splat = world().instantiate(splatPrefab, {point.x, point.y, 0});
  if (!splat) return;
  if (ek::GameObject* holder = splatHolder.get()) splat->transform().setParent(&holder->transform(), true);
  if (auto* blood = splat->getComponent<BloodSplat>()) blood->Initialize(BloodSplat::SplatLocation::Foreground);
}

void SplatParticle::start() { world().destroy(&gameObject(), lifetime); }

void SplatParticle::onCollisionEnter2D(const ek::Collision2D& collision) {
  // Droplets and splats of the same blood do not count as landing.
  ek::GameObject* other = collision.gameObject;
  if (landed_ || !other || other->getComponent<SplatParticle>() || other->getComponent<BloodSplat>()) return;
  // Set before reporting, so further contacts of the same droplet leave no second splat.
  landed_ = true;
  ek::Vec2 point = collision.contactCount() > 0 ? collision.contact(0).point : transform().position().xy();
  // If the emitter is gone, the droplet still disappears but leaves no splat.
  if (SplatParticles* source = emitter.get()) source->OnParticleCollision(point);
  world().destroy(&gameObject());
}
