#include "engine/physics/collider_2d.h"

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/physics/box2d_convert.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/rigid_body_2d.h"
#include "engine/physics/shape_placer.h"

namespace ek {

Collider2D::~Collider2D() { detach(); }

void Collider2D::declareFields(Fields& f) {
  f("isTrigger", isTrigger_)("offset", offset_)("usedByEffector", usedByEffector_)("friction", friction_)(
      "bounciness", bounciness_);
}

void Collider2D::awake() {
  physics_ = world().system<PhysicsWorld>();
  if (!physics_) {
    logWarning(className(), " on ", gameObject().name, ": the world has no physics, the collider does nothing");
    return;
  }
  contactId_ = physics_->nextColliderId();
}

void Collider2D::onEnable() {
  if (!physics_) return;
  attach();
  physics_->add(*this);
}

void Collider2D::onDisable() {
  if (!physics_) return;
  physics_->endContactsOf(*this);
  detach();
  physics_->remove(*this);
}

void Collider2D::onDestroy() {
  // onDisable has taken the shape out already when the collider was enabled; this covers a
  // collider destroyed while its object was inactive.
  detach();
}

// ---- setters -------------------------------------------------------------------------------

void Collider2D::setIsTrigger(bool trigger) {
  if (trigger == isTrigger_) return;
  isTrigger_ = trigger;
  shapeChanged();
}

void Collider2D::setOffset(Vec2 offset) {
  if (offset == offset_) return;
  offset_ = offset;
  shapeChanged();
}

void Collider2D::setFriction(float friction) {
  friction_ = friction;
  for (b2Fixture* f : fixtures_) f->SetFriction(friction);
}

void Collider2D::setBounciness(float bounciness) {
  bounciness_ = bounciness;
  for (b2Fixture* f : fixtures_) f->SetRestitution(bounciness);
}

void Collider2D::shapeChanged() {
  if (!body_) return;  // not in the simulation: built when enabled
  destroyFixtures();
  buildFixtures();
}

// ---- reading the shape ---------------------------------------------------------------------

bool Collider2D::isInSimulation() const { return !fixtures_.empty() && body_->IsEnabled(); }

Bounds2D Collider2D::bounds() const {
  if (!isInSimulation()) {
    Vec2 p = transform().position().xy();
    return {p, p};
  }
  // From the shapes where the body is now (Box2D's own boxes cover the last step's sweep).
  const b2Transform& xf = body_->GetTransform();
  b2AABB box;
  fixtures_.front()->GetShape()->ComputeAABB(&box, xf, 0);
  for (const b2Fixture* f : fixtures_)
    for (int i = 0; i < f->GetShape()->GetChildCount(); ++i) {
      b2AABB piece;
      f->GetShape()->ComputeAABB(&piece, xf, i);
      box.Combine(piece);
    }
  return {fromB2(box.lowerBound), fromB2(box.upperBound)};
}

bool Collider2D::overlapPoint(Vec2 point) const {
  if (!isInSimulation()) return false;
  for (const b2Fixture* f : fixtures_)
    if (f->TestPoint(toB2(point))) return true;
  return false;
}

// ---- placing the shape on a body -------------------------------------------------------------

RigidBody2D* Collider2D::findRigidbody() const { return gameObject().getComponentInParent<RigidBody2D>(); }

void Collider2D::attach() {
  detach();
  if (!physics_ || !isActiveAndEnabled() || isDestroyed() || gameObject().isDestroyed()) return;
  rigidbody_ = findRigidbody();
  if (rigidbody_) body_ = rigidbody_->ensureBody();
  if (body_) {
    rigidbody_->colliders_.push_back(this);
  } else {
    rigidbody_ = nullptr;
    Pose2D pose = poseOf(transform());
    ownBody_ = body_ = physics_->createStaticBody(pose.position, pose.angle);
  }
  placedScale_ = {};  // measure afresh
  placementChanged();
  syncedAt_ = Transform::latestStamp();
  buildFixtures();
}

void Collider2D::detach() {
  if (!body_) return;
  if (ownBody_) {
    physics_->destroyBody(ownBody_);  // its fixtures go with it
  } else {
    destroyFixtures();
    if (rigidbody_) {
      std::erase(rigidbody_->colliders_, this);
      rigidbody_->applyMass();
    }
  }
  fixtures_.clear();
  body_ = ownBody_ = nullptr;
  rigidbody_ = nullptr;
}

void Collider2D::forgetBody() {
  fixtures_.clear();
  body_ = nullptr;
  rigidbody_ = nullptr;
}

void Collider2D::buildFixtures() {
  b2FixtureDef def;
  def.friction = friction_;
  def.restitution = bounciness_;
  def.density = isTrigger_ ? 0.0f : 1.0f;  // triggers add no mass
  def.isSensor = isTrigger_;
  def.filter = filterFor(gameObject().layer(), usedByEffector_);
  def.userData.pointer = reinterpret_cast<std::uintptr_t>(this);
  ShapePlacer placer(placed_, *body_, def, fixtures_);
  describeShape(placer);
  filteredLayer_ = gameObject().layer();
  if (rigidbody_) rigidbody_->applyMass();
  physics_->wakeBodiesTouching(*body_);
}

void Collider2D::destroyFixtures() {
  for (b2Fixture* f : fixtures_) body_->DestroyFixture(f);
  fixtures_.clear();
}

void Collider2D::syncBeforeStep() {
  // Most colliders sit still, or ride on their own body's object (whose moves carry the shape
  // along): skip what cannot have changed.
  const Transform& t = transform();
  std::uint64_t lookedAt = syncedAt_;
  syncedAt_ = Transform::latestStamp();
  bool onOwnBody = rigidbody_ && &rigidbody_->transform() == &t;
  std::uint64_t changed = onOwnBody ? t.lastTurnOrScale() : t.lastChange();
  if (changed <= lookedAt && gameObject().layer() == filteredLayer_) return;
  // Bodies coming and going re-attach their colliders themselves; a new parent is seen here.
  if (t.lastReparent() > lookedAt && findRigidbody() != rigidbody_) {
    attach();
    return;
  }
  if (ownBody_) {
    Pose2D pose = poseOf(transform());
    if (fromB2(ownBody_->GetPosition()) != pose.position || ownBody_->GetAngle() != pose.angle) {
      physics_->wakeBodiesTouching(*ownBody_);  // those it leaves (resting bodies keep stale contacts)
      ownBody_->SetTransform(toB2(pose.position), pose.angle);
      physics_->wakeBodiesTouching(*ownBody_);  // and those it reaches
    }
  }
  if (placementChanged()) {  // moved under its body, mirrored or scaled
    destroyFixtures();
    buildFixtures();
  } else if (gameObject().layer() != filteredLayer_) {
    refilter();
  }
}

bool Collider2D::placementChanged() {
  const Transform& bodyObject = rigidbody_ ? rigidbody_->transform() : transform();
  // A collider on the body's own object depends only on the object's rotation and scale: when
  // neither changed (the usual case), skip the measuring.
  Quat rotation = transform().rotation();
  Vec3 scale = transform().lossyScale();
  bool sameObject = &bodyObject == &transform();
  if (sameObject && sameRotation(rotation, placedRotation_) && scale == placedScale_) return false;
  placedRotation_ = rotation;
  placedScale_ = scale;
  Affine2D placed = shapeToBody(transform(), bodyObject);
  if (placed.nearly(placed_)) return false;
  placed_ = placed;
  return true;
}

void Collider2D::setUsedByEffector(bool used) {
  usedByEffector_ = used;
  if (!fixtures_.empty()) refilter();
}

void Collider2D::refilter() {
  filteredLayer_ = gameObject().layer();
  for (b2Fixture* f : fixtures_) f->SetFilterData(filterFor(filteredLayer_, usedByEffector_));  // refilters its contacts
  physics_->wakeBodiesTouching(*body_);
}

}  // namespace ek
