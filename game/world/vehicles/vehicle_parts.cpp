/*
 * Draws a vehicle's flames and skin on request, and passes contacts and hits on child colliders up
 * to an IChildCollisionReporter. VehicleFire and VehicleSkin change their picture only when
 * called, whereas ChildCollision looks for its reporter once in awake and goes through the stored
 * handle for each event. Without a reporter the event is dropped.
 */
#include "game/world/vehicles/vehicle_parts.h"

#include <nlohmann/json.hpp>

#include "engine/core/game_object.h"
#include "engine/physics/collider_2d.h"
#include "engine/physics/collision_2d.h"
#include "engine/physics/rigid_body_2d.h"
#include "engine/render/sprite_renderer.h"
#include "game/player/animation/animator_controller.h"

namespace {
ek::Vec3 flameScale(AnimationSize size) {
  switch (size) {
    case AnimationSize::Small: return {5, 6, 1};
    case AnimationSize::Normal: return {11, 10, 1};
    case AnimationSize::Big: return {15.4f, 13.2f, 1};
    case AnimationSize::VeryBig: return {18, 16, 1};
  }
  return {1, 1, 1};
}
}  // namespace

ek::GameObject& ContactObject(ek::Collider2D& collider) {
  ek::RigidBody2D* body = collider.attachedRigidbody();
  return body ? body->gameObject() : collider.gameObject();
}

void VehicleFire::declareFields(ek::Fields& f) { f("animator", animator)("spriteHolder", spriteHolder); }

void VehicleFire::report(nlohmann::json& entry) const {
  entry["vehicleFire"] = {{"color", ek::enumName(color)}, {"size", ek::enumName(sizeId)}};
}

void VehicleFire::awake() {
  if (!animator) animator = gameObject().getComponentInChildren<AnimatorController>(true);
  if (!spriteHolder) spriteHolder = gameObject().getComponentInChildren<ek::SpriteRenderer>(true);
  initAngle = transform().localEulerAngles().z;
}

// Colour and size are stored before the animator test, so the report shows them even without an
// animator. Small has its own animation, while the other sizes share the "Big" one and differ by
// scale: Orange at VeryBig plays "OrangeBig" at 18 by 16.
void VehicleFire::Play(AnimationColor newColor, AnimationSize size) {
  if (ek::SpriteRenderer* sprite = spriteHolder.get()) sprite->setEnabled(true);
  color = newColor;
  sizeId = size;
  AnimatorController* flame = animator.get();
  if (!flame) return;
  flame->transform().setLocalScale(flameScale(size));
  flame->PlayAnimation(ek::enumName(color) + (size == AnimationSize::Small ? "Small" : "Big"));
}

void VehicleFire::Stop() {
  // Only z is reset; x and y keep their current angles, and the flame stays visible.
  ek::Vec3 euler = transform().localEulerAngles();
  transform().setLocalEulerAngles({euler.x, euler.y, initAngle});
}

void VehicleFire::Hide() {
  if (ek::SpriteRenderer* sprite = spriteHolder.get()) sprite->setEnabled(false);
}

void VehicleSkin::ChangeSprites(VehicleSkinId id) {
  // Has to come before size() - 1, which would wrap to a huge index on an empty list. With three
  // sprites, Skin5 (value 4) is held to index 2.
  if (skinSprites.empty()) return;
  std::size_t index = std::min(static_cast<std::size_t>(id), skinSprites.size() - 1);
  if (auto* sprite = gameObject().getComponent<ek::SpriteRenderer>()) sprite->sprite = skinSprites[index];
}

void ChildCollision::awake() {
  // The search starts at the parent's object. The reporter must also be a Component, or the cast
  // leaves the handle empty.
  ek::Transform* parent = transform().parent();
  if (!parent) return;
  if (auto* found = parent->gameObject().getComponentInParent<IChildCollisionReporter>())
    collisionReporter = dynamic_cast<ek::Component*>(found);
}

IChildCollisionReporter* ChildCollision::reporter() const {
  return dynamic_cast<IChildCollisionReporter*>(collisionReporter.get());
}

void ChildCollision::onTriggerEnter2D(ek::Collider2D& other) {
  if (auto* r = reporter()) r->OnPhysicsEnter(ContactObject(other));
}
void ChildCollision::onTriggerExit2D(ek::Collider2D& other) {
  if (auto* r = reporter()) r->OnPhysicsExit(ContactObject(other));
}
void ChildCollision::onCollisionEnter2D(const ek::Collision2D& collision) {
  if (auto* r = reporter(); r && collision.collider) r->OnPhysicsEnter(ContactObject(*collision.collider));
}
void ChildCollision::onCollisionExit2D(const ek::Collision2D& collision) {
  if (auto* r = reporter(); r && collision.collider) r->OnPhysicsExit(ContactObject(*collision.collider));
}
// The damage amount is ignored, so a hit of any strength counts the same.
void ChildCollision::TakeDamage(int) {
  if (auto* r = reporter()) r->OnTakeDamage();
}
