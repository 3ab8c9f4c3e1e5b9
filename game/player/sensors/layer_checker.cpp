/*
 * Answers whether something of the chosen layers is near the sensor, with a fresh query on each
 * isTouching() call. That call first settles the direction and the offset, then runs the query for
 * the sensor's type and stores the object, collider and tag it found. The plain getters read these
 * stored results, so they describe the latest query and not the present moment.
 */
#include "game/player/sensors/layer_checker.h"

#include <cmath>
#include <nlohmann/json.hpp>

#include "engine/core/transform.h"
#include "engine/physics/collider_2d.h"

void LayerChecker::declareFields(ek::Fields& f) {
  f("colorRange", colorRange)("layerCheckerType", layerCheckerType)("automaticRayShape", automaticRayShape);
  f("targetLayerMask", targetLayerMask)("angle", angle)("distance", distance)("size", size)("offset", offset);
}

bool LayerChecker::isTouching() {
  // Both steps have to precede query(), which uses the direction and the offset they set.
  updateDirection();
  mirrorOffset();
  ek::Collider2D* found = query();
  if (!found) {
    gameObjectCollision.reset();
    colliderTouched.reset();
    touchingObjectTagName.clear();
    _isTouching = false;
  } else {
    colliderTouched = found;
    gameObjectCollision = &found->gameObject();
    touchingObjectTagName = found->gameObject().tag;
    _isTouching = true;
  }
  return _isTouching;
}

void LayerChecker::updateDirection() {
  if (layerCheckerType != LayerCheckerType::AutomaticRayCast) {
    // An angle of 0 gives (1, 0) and 90 gives (0, 1). The parent's facing does not turn this
    // direction; only the offset is mirrored.
    direction = {std::cos(angle * ek::kDegToRad), std::sin(angle * ek::kDegToRad)};
    return;
  }
  // Aimed at whatever of the layers is nearest around the sensor itself (no offset).
  ek::Collider2D* target = ek::Physics2D::overlapCircle(position(), distance, targetLayerMask);
  direction = target ? (target->gameObject().transform().position().xy() - position()).normalized() : ek::Vec2{};
}

void LayerChecker::mirrorOffset() {
  // Taking the absolute value first makes repeated calls harmless: 0.5 under a parent facing left
  // becomes -0.5 and stays so, where a plain multiplication would flip it on each query.
  if (ek::Transform* parent = transform().parent()) offset.x = std::fabs(offset.x) * ek::sign(parent->right().x);
}

ek::Collider2D* LayerChecker::query() {
  ek::Vec2 origin = position() + offset;
  switch (layerCheckerType) {
    case LayerCheckerType::Ray: {
      auto hit = ek::Physics2D::raycast(origin, direction, distance, targetLayerMask);
      return hit ? hit->collider.get() : nullptr;
    }
    case LayerCheckerType::Circle:
      return ek::Physics2D::overlapCircle(origin, distance, targetLayerMask);
    case LayerCheckerType::Square:
      return ek::Physics2D::overlapBox(origin, size, 0, targetLayerMask);
    case LayerCheckerType::StaticRayCast: {
      auto hit = ek::Physics2D::raycast(origin, direction, distance, targetLayerMask);
      // A miss overwrites the kept hit with an empty one, so GetHitPoint() then no longer gives
      // the earlier point. The Ray case leaves hitImpact alone.
      hitImpact = hit ? *hit : ek::RaycastHit2D{};
      return hitImpact.collider.get();
    }
    case LayerCheckerType::AutomaticRayCast:
      // Only the Square gate casts; otherwise the hit kept from before still counts.
      if (automaticRayShape == AutomaticRayShape::Square && ek::Physics2D::overlapBox(origin, size, 0, targetLayerMask)) {
        auto hit = ek::Physics2D::raycast(origin, direction, distance, targetLayerMask);
        hitImpact = hit ? *hit : ek::RaycastHit2D{};
      }
      return hitImpact.collider.get();
  }
  return nullptr;
}

bool LayerChecker::IsTouching(TagId tagId) {
  // The query must run first, because it sets gameObjectCollision. Tags are compared as text, so
  // the object's tag has to match the enum name exactly.
  return isTouching() && gameObjectCollision && gameObjectCollision->tag == ek::enumName(tagId);
}

// Ray, Circle and Square queries do not fill hitImpact, so this needs a type that keeps its hit.
// The distance runs to the object's position, not to the point of impact, and an object at exactly
// distanceMax is not within it.
bool LayerChecker::IsInDistance(TagId tagId, float distanceMax) {
  if (!IsTouching(tagId)) return false;
  ek::Collider2D* hitCollider = hitImpact.collider.get();
  if (!hitCollider) return false;
  return ek::Vec2::distance(position(), hitCollider->gameObject().transform().position().xy()) < distanceMax;
}

ek::Vec2 LayerChecker::GetDirectionToTouchedObject() const {
  ek::Collider2D* c = colliderTouched.get();
  if (!c) return {};
  ek::Vec3 difference = c->gameObject().transform().position() - transform().position();
  return difference.normalized().xy();
}

float LayerChecker::DistanceToObjectTouched() const {
  // Uses the object of the latest query without running a new one; -1 cannot be mistaken for a
  // real distance.
  ek::GameObject* o = gameObjectCollision.get();
  if (!o) return -1;
  return ek::Vec2::distance(position(), o->transform().position().xy());
}

ek::Vec2 LayerChecker::GetDirection() {
  // For AutomaticRayCast this runs an overlap query, and the direction is zero when nothing is in
  // range.
  updateDirection();
  return direction;
}

void LayerChecker::report(nlohmann::json& entry) const {
  entry["sensor"] = {{"isTouching", _isTouching}, {"touchingObjectTagName", touchingObjectTagName}};
}

bool touching(const ek::Handle<LayerChecker>& sensor) {
  LayerChecker* s = sensor.get();
  return s && s->isTouching();
}
