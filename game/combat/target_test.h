#pragma once
/// Which touched objects a deliverer with a layer mask and a tag list may hurt: those on a
/// layer of the mask, and (when the list is not empty) those whose tag is listed.

#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/data/layer_mask.h"
#include "engine/physics/collider_2d.h"
#include "engine/physics/collision_2d.h"

namespace CombatSystem2D {

/// The layer is read from `layerObject`, the tag from `tagObject`.
inline bool IsTarget(ek::LayerMask mask, const std::vector<std::string>& tags, const ek::GameObject& layerObject,
                     const ek::GameObject& tagObject) {
  if (mask.contains(layerObject.layer())) return true;
  for (const std::string& tag : tags)
    if (tagObject.compareTag(tag)) return true;
  return false;
}

/// A trigger overlap: layer and tag of the touched collider's own object.
inline bool IsTarget(ek::LayerMask mask, const std::vector<std::string>& tags, const ek::Collider2D& other) {
  return IsTarget(mask, tags, other.gameObject(), other.gameObject());
}

/// A solid contact: the layer of the touched collider's object, the tag of the touched body's object.
inline bool IsTarget(ek::LayerMask mask, const std::vector<std::string>& tags, const ek::Collision2D& collision) {
  return collision.collider && collision.gameObject &&
         IsTarget(mask, tags, collision.collider->gameObject(), *collision.gameObject);
}

}  // namespace CombatSystem2D
