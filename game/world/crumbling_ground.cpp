/*
 * Connects crumbling ground to what drives it: a lever pull in either direction ends in
 * RemoveGround, and two named messages switch the target's colliders as a group.
 */
#include "game/world/crumbling_ground.h"

#include "engine/core/game_object.h"
#include "engine/physics/collider_2d.h"
#include "game/effects/remove_ground_effect.h"

void CrumblingGroundMechanism::awake() {
  if (!removeGroundEffect) removeGroundEffect = gameObject().getComponent<RemoveGroundEffect>();
}

void CrumblingGroundMechanism::Crumble() {
  if (RemoveGroundEffect* ground = removeGroundEffect.get()) ground->RemoveGround();
}

bool ColliderSwitch::onMessage(std::string_view name, const ek::MessageArg& /*arg*/) {
  // Any other message is left unhandled, with no collider touched.
  if (name != "DisableColliders" && name != "EnableColliders") return false;
  ek::GameObject* object = target.get();
  if (!object) object = &gameObject();
  for (ek::Collider2D* collider : object->getComponents<ek::Collider2D>()) collider->setEnabled(name == "EnableColliders");
  return true;
}
