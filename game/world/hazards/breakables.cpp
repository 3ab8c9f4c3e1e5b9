/*
 * Breaks props and lights, throws their parts about and sometimes spills collectables. A prop
 * breaks at its first hit, while a light counts its health down and may also be hit by the
 * player's touch; both then scatter debris, roll for a spill, shake the camera and destroy their
 * own object. LightsFallController bursts on touching the ground instead, and keeps its object so
 * that its routine can switch the damage zone on and off again.
 */
#include "game/world/hazards/breakables.h"

#include <cmath>

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/physics/collider_2d.h"
#include "engine/physics/collision_2d.h"
#include "engine/physics/rigid_body_2d.h"
#include "engine/render/sprite_renderer.h"
#include "game/audio/sfx.h"
#include "game/camera/camera_controller.h"
#include "game/combat/damage_feedback_effect.h"
#include "game/world/vehicles/vehicle_parts.h"

namespace {
constexpr float kChandelierBlink = 0.4f;  // seconds of blinking per hit
constexpr float kBurstDamageTime = 0.7f;  // seconds a bursting light hurts

float side(ek::Random& random) { return ek::sign(static_cast<float>(random.range(-1, 1))); }

// A prop or a light that breaks gives the camera its medium shake.
void shakeCamera() {
  if (CameraController* camera = CameraController::instance()) camera->ShakeVerticalCameraMedium();
}

void push(ek::GameObject& object, ek::Vec2 impulse) {
  if (auto* body = object.getComponent<ek::RigidBody2D>()) body->addForce(impulse, ek::ForceMode2D::Impulse);
}
}  // namespace

void ScatterDebris(ek::World& world, const std::vector<ek::Handle<ek::GameObject>>& parts, int minX, int maxX, int minY,
                   int maxY) {
  ek::Random& random = world.random();
  for (const auto& handle : parts) {
    ek::GameObject* part = handle.get();
    if (!part) continue;
    part->setActive(true);
    // Detached so that the debris does not share the fate of the object it came from, which both
    // breaking callers destroy right afterwards.
    part->transform().setParent(nullptr);
    part->transform().setEulerAngles({0, 0, static_cast<float>(random.range(0, 360))});
    // The side is drawn once per part and applied to x alone, so parts fly left or right while y
    // keeps the sign of its range.
    float s = side(random);
    push(*part, {s * static_cast<float>(random.range(minX, maxX)), static_cast<float>(random.range(minY, maxY))});
  }
}

int SpillCollectables(ek::World& world, bool spill, const std::vector<std::string>& templates, int maxObjects, ek::Vec2 at,
                      SpillForce force) {
  if (!spill || templates.empty() || maxObjects <= 0) return 0;
  ek::Random& random = world.random();
  // Between 70 and 100 percent of maxObjects, rounded up: a maximum of 5 draws from 3.5 to 5 and
  // gives 4 or 5, and a maximum of 1 gives 1.
  float n = random.range(0.7f * static_cast<float>(maxObjects), static_cast<float>(maxObjects));
  int count = static_cast<int>(std::ceil(n));
  for (int i = 0; i < count; ++i) {
    // The integer range leaves out its upper bound, as an index needs: 3 templates draw 0, 1 or 2.
    const std::string& path = templates[static_cast<std::size_t>(random.range(0, static_cast<int>(templates.size())))];
    ek::GameObject* item = world.instantiate(path, {at.x, at.y, 0});
    if (!item) continue;
    float s = side(random);
    // Whole forces lose their upper bound too: {4, 12, 12, 14} gives x from 4 to 11 and y of 12 or
    // 13. Otherwise the force is drawn as a fraction between the bounds.
    ek::Vec2 impulse = force.whole ? ek::Vec2{static_cast<float>(random.range(static_cast<int>(force.minX), static_cast<int>(force.maxX))),
                                             static_cast<float>(random.range(static_cast<int>(force.minY), static_cast<int>(force.maxY)))}
                                   : ek::Vec2{random.range(force.minX, force.maxX), random.range(force.minY, force.maxY)};
    push(*item, {s * impulse.x, impulse.y});
  }
  // The number drawn, which also counts templates that gave no object.
  return count;
}

// ---- PropContainerController ----

void PropContainerController::declareFields(ek::Fields& f) {
  f("breakSfx", breakSfx)("propParts", propParts)("collectables", collectables)("maxObjectsToGive", maxObjectsToGive);
  f("spriteHolder", spriteHolder)("minForceX", minForceX)("maxForceX", maxForceX)("minForceY", minForceY)("maxForceY", maxForceY);
}

void PropContainerController::TakeDamage(int) {
  // A hit that arrives after the prop has been destroyed must not scatter and spill a second time.
  if (isDestroyed()) return;
  PlaySfx(breakSfx);
  if (ek::GameObject* sprite = spriteHolder.get()) sprite->setActive(false);
  ScatterDebris(world(), propParts, 4, 12, 12, 14);
  // Of the six values -4 to 1, only 1 is above zero.
  bool spill = world().random().range(-4, 2) > 0;  // one prop in six
  SpillCollectables(world(), spill, collectables, maxObjectsToGive, transform().position().xy(),
                    {minForceX, maxForceX, minForceY, maxForceY, false});
  shakeCamera();
  world().destroy(&gameObject());
}

// ---- LightsController ----

void LightsController::declareFields(ek::Fields& f) {
  f("breakSfx", breakSfx)("health", health)("propParts", propParts)("damageFeedbackEffect", damageFeedbackEffect);
  f("dashPoint", dashPoint)("damagePrefab", damagePrefab)("collectables", collectables);
  f("maxObjectsToGive", maxObjectsToGive)("canFall", canFall);
}

void LightsController::onCollisionEnter2D(const ek::Collision2D& collision) {
  // Only a light that can fall reacts to being touched, and a touch costs the same as any other
  // hit.
  if (canFall && collision.gameObject && collision.gameObject->compareTag("Player")) TakeDamage(1);
}

void LightsController::onTriggerEnter2D(ek::Collider2D& other) {
  if (canFall && ContactObject(other).compareTag("Player")) TakeDamage(1);
}

void LightsController::TakeDamage(int) {
  if (broken_) return;
  // The amount passed in is ignored: a light with health 3 breaks on its third hit, however strong
  // the hits are.
  health -= 1;
  for (const auto& effect : damageFeedbackEffect)
    if (auto* e = effect.get()) e->PlayBlinkDamageEffect(kChandelierBlink);
  if (health > 0) return;
  // Set before the breaking begins, so that further hits or touches return at the top instead of
  // breaking the light again.
  broken_ = true;
  PlaySfx(breakSfx);
  ScatterDebris(world(), propParts, 4, 7, 4, 7);
  if (ek::GameObject* point = dashPoint.get(); point && !damagePrefab.empty())
    world().instantiate(damagePrefab, point->transform().position());
  // Drawn from -2 to 1, where only 1 is above zero.
  bool spill = world().random().range(-2, 2) > 0;  // one in four
  SpillCollectables(world(), spill, collectables, maxObjectsToGive, transform().position().xy(), {4, 12, 12, 14, true});
  for (const auto& effect : damageFeedbackEffect)
    if (auto* e = effect.get()) {
      // The final hit has just started a timed blink, so the effect's routines are stopped before
      // the blink itself is ended.
      e->stopAllRoutines();
      e->StopBlinkDamageEffect();
    }
  shakeCamera();
  world().destroy(&gameObject());
}

// ---- LightsFallController ----

void LightsFallController::onCollisionEnter2D(const ek::Collision2D& collision) {
  if (collision.gameObject && collision.gameObject->compareTag("Ground")) burst();
}

void LightsFallController::onTriggerEnter2D(ek::Collider2D& other) {
  if (other.gameObject().compareTag("Ground")) burst();
}

void LightsFallController::burst() {
  // Both contact callbacks lead here, and touching several ground colliders calls it repeatedly.
  // Nothing in this class's methods sets active again, so the first contact is the one that
  // bursts.
  if (!active) return;
  if (auto* sprite = gameObject().getComponent<ek::SpriteRenderer>()) sprite->setEnabled(false);
  PlaySfx(breakSfx);
  active = false;
  startRoutine(_Burst());
}

ek::Routine LightsFallController::_Burst() {
  ScatterDebris(world(), propParts, 4, 7, 4, 7);
  if (ek::GameObject* hurt = damage.get()) hurt->setActive(true);
  co_await ek::Wait(kBurstDamageTime);
  // Fetched again because the damage zone may have been destroyed during the wait.
  if (ek::GameObject* hurt = damage.get()) hurt->setActive(false);
}
