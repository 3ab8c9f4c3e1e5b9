/*
 * Handles contact with objects tagged "Ground" for two small bodies: a throwable that leaves a
 * fire and resets itself, and a shell that plays a sound after its random start.
 */
#include "game/world/hazards/small_hazards.h"

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/physics/collider_2d.h"
#include "engine/physics/collision_2d.h"
#include "engine/physics/rigid_body_2d.h"
#include "game/audio/sfx.h"

void FireThrowable::onCollisionEnter2D(const ek::Collision2D& collision) {
  if (collision.gameObject && collision.gameObject->compareTag("Ground")) landed();
}

void FireThrowable::onTriggerEnter2D(ek::Collider2D& other) {
  if (other.gameObject().compareTag("Ground")) landed();
}

// The fire must be spawned before the position is reset, as it takes the landing point. Clearing
// the velocity keeps the body from flying on from its start.
void FireThrowable::landed() {
  if (!firePrefab.empty()) world().instantiate(firePrefab, transform().position());
  if (auto* body = gameObject().getComponent<ek::RigidBody2D>()) body->setVelocity({});
  transform().setPosition(startPosition);
}

void Shell::awake() {
  ek::Random& random = world().random();
  // Only the sideways speed is replaced; the vertical one is kept.
  if (auto* body = gameObject().getComponent<ek::RigidBody2D>())
    body->setVelocity({static_cast<float>(random.range(-2, 2)), body->velocity().y});
  transform().setEulerAngles({0, 0, static_cast<float>(random.range(0, 360))});
}

void Shell::onCollisionEnter2D(const ek::Collision2D& collision) {
  if (collision.gameObject && collision.gameObject->compareTag("Ground")) PlaySfx(shellSfx);
}
