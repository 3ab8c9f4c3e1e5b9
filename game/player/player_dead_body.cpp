/*
 * Detaches the remains from their parent on waking, spawns the effect and notes the scene, then
 * waits for callbacks: ground contact ends the fall, the start of a scene load strips the parts,
 * and the loaded scene destroys the object.
 */
#include "game/player/player_dead_body.h"

#include <nlohmann/json.hpp>

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/physics/collider_2d.h"
#include "engine/physics/rigid_body_2d.h"
#include "game/flow/scene_helper.h"

void PlayerDeadBody::awake() {
  std::vector<PlayerDeadBody*> bodies = world().findObjectsOfType<PlayerDeadBody>();
  bodyCount = static_cast<int>(bodies.size());
  // Going over the limit clears every other body, not just the surplus: with 31 found, this one
  // among them, 30 are destroyed, while bodyCount still says 31.
  if (bodyCount > kMaximumBodies)
    for (PlayerDeadBody* body : bodies)
      if (body != this) world().destroy(&body->gameObject());
  transform().setParent(nullptr, true);
  if (!damagePrefab.empty())
    world().instantiate(damagePrefab, transform().position(), ek::Quat::fromEuler({-90, 0, 0}));
  bodyScene = SceneHelper::GetSceneIdFromName(world().activeScene().name());
}

void PlayerDeadBody::onTriggerEnter2D(ek::Collider2D& other) {
  // The first ground contact settles the body for good; later triggers return here.
  if (onGround || !other.gameObject().compareTag("Ground")) return;
  onGround = true;
  if (ek::RigidBody2D* body = gameObject().getComponent<ek::RigidBody2D>()) {
    body->setVelocity({});
    world().destroy(body);
  }
}

void PlayerDeadBody::OnLoadSceneStart() {
  if (componentRemoved) return;
  // Reaches direct children only; deeper descendants keep their physics components.
  for (ek::Transform* child : transform().children()) {
    ek::GameObject& part = child->gameObject();
    if (auto* body = part.getComponent<ek::RigidBody2D>()) world().destroy(body);
    if (auto* collider = part.getComponent<ek::Collider2D>()) world().destroy(collider);
  }
  componentRemoved = true;
}

void PlayerDeadBody::OnNewSceneLoaded() { world().destroy(&gameObject()); }

void PlayerDeadBody::report(nlohmann::json& entry) const {
  entry["deadBody"] = {{"onGround", onGround}, {"bodyCount", bodyCount}, {"bodyScene", ek::enumName(bodyScene)}};
}
