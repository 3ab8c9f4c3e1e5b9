/*
 * Ties a Box2D body to its object's transform. Settings live in fields, so they work before a body
 * exists; ensureBody copies them into the new body, and later setters update both. The pose last
 * shared by the two sides is kept with a change stamp: before a step a differing transform counts
 * as a teleport and moves the body, and after it the body's motion is written to the transform and
 * remembered, so it is not mistaken for one.
 */
#include "engine/physics/rigid_body_2d.h"

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/physics/box2d_convert.h"
#include "engine/physics/collider_2d.h"
#include "engine/physics/physics_world.h"

namespace ek {

namespace {

// Dynamic leaves the switch and shares the final return, which also covers a value outside the
// enum.
b2BodyType toB2(RigidbodyType2D type) {
  switch (type) {
    case RigidbodyType2D::Kinematic: return b2_kinematicBody;
    case RigidbodyType2D::Static: return b2_staticBody;
    case RigidbodyType2D::Dynamic: break;
  }
  return b2_dynamicBody;
}

// Bodies need a positive mass; a zero or negative `mass` field is taken as this.
constexpr float kMinimumMass = 1e-4f;

}  // namespace

// May follow onDestroy, which has already released the body; releaseBody then finds no body and
// returns.
RigidBody2D::~RigidBody2D() { releaseBody(); }

void RigidBody2D::declareFields(Fields& f) {
  f("bodyType", bodyType_)("gravityScale", gravityScale_)("mass", mass_)("drag", drag_)("angularDrag", angularDrag_)(
      "freezeRotation", freezeRotation_)("continuous", continuous_)("velocity", initialVelocity_);
}

PhysicsWorld* RigidBody2D::physics() {
  // Looked up on first use and cached once found; while the world has no physics, each call looks
  // again and returns null.
  if (!physics_) physics_ = world().system<PhysicsWorld>();
  return physics_;
}

void RigidBody2D::awake() {
  if (!physics()) logWarning("RigidBody2D on ", gameObject().name, ": the world has no physics, the body does nothing");
}

void RigidBody2D::onEnable() {
  if (!ensureBody()) return;
  // The object may have moved while the body was out of the simulation.
  remember(poseOf(transform()));
  // Placed before it is enabled, so its shapes enter the simulation at the object's present pose,
  // not where the body was left.
  body_->SetTransform(ek::toB2(synced_.position), synced_.angle);
  body_->SetEnabled(true);
  body_->SetAwake(true);
  physics_->add(*this);
  physics_->adoptColliders(*this);
}

void RigidBody2D::onDisable() {
  if (!body_) return;
  // Box2D's body is only disabled, not destroyed, so its velocity and colliders_ are still there
  // at the next onEnable.
  for (Collider2D* c : colliders_) physics_->endContactsOf(*c);
  body_->SetEnabled(false);
  physics_->remove(*this);
}

void RigidBody2D::onDestroy() { releaseBody(); }

b2Body* RigidBody2D::ensureBody() {
  // Creates the body at most once, and returns null in a world without physics.
  if (body_ || !physics()) return body_;
  remember(poseOf(transform()));
  b2BodyDef def;
  def.type = toB2(bodyType_);
  def.position = ek::toB2(synced_.position);
  def.angle = synced_.angle;
  // From here on Box2D holds the velocity; initialVelocity_ is read only while there is no body.
  def.linearVelocity = ek::toB2(initialVelocity_);
  def.gravityScale = gravityScale_;
  def.linearDamping = drag_;
  def.angularDamping = angularDrag_;
  def.fixedRotation = freezeRotation_;
  def.bullet = continuous_;
  // An inactive component may still get a body, but one that takes no part in the simulation until
  // onEnable.
  def.enabled = isActiveAndEnabled();
  def.userData.pointer = reinterpret_cast<std::uintptr_t>(this);
  body_ = physics_->box2d().CreateBody(&def);
  applyMass();
  return body_;
}

void RigidBody2D::releaseBody() {
  if (!body_) return;
  // Taken into a local list because the riders are needed twice: before the body goes and after.
  std::vector<Collider2D*> riders = std::move(colliders_);
  colliders_.clear();
  // Destroying a Box2D body destroys its fixtures, so the colliders must drop their references
  // first.
  for (Collider2D* c : riders) c->forgetBody();
  physics_->destroyBody(body_);
  // Cleared before the riders attach again, so that they cannot find the destroyed body here.
  body_ = nullptr;
  physics_->remove(*this);
  // Colliders that outlive the body move to the next body above them or become static.
  for (Collider2D* c : riders) c->attach();
}

void RigidBody2D::applyMass() {
  // Box2D gives mass only to dynamic bodies; for other types mass_ just waits until setBodyType
  // makes the body dynamic.
  if (!body_ || bodyType_ != RigidbodyType2D::Dynamic) return;
  // Keep the shapes' centre and distribution of mass, but make the total `mass`.
  body_->ResetMassData();
  b2MassData data;
  body_->GetMassData(&data);
  float mass = mass_ > kMinimumMass ? mass_ : kMinimumMass;
  // Inertia grows in proportion to mass: shapes with mass 4 and inertia 2 under a `mass` of 10 get
  // 2 * 10 / 4 = 5. Without shape mass there is nothing to scale, and the test avoids dividing by
  // zero.
  if (data.mass > 0) data.I *= mass / data.mass;
  data.mass = mass;
  body_->SetMassData(&data);
}

// ---- settings ------------------------------------------------------------------------------

void RigidBody2D::setBodyType(RigidbodyType2D type) {
  if (type == bodyType_) return;
  bodyType_ = type;
  if (!body_) return;
  body_->SetType(toB2(type));
  // Changing the type makes Box2D recompute mass from the shapes, so `mass` must be applied again.
  applyMass();
}

void RigidBody2D::setGravityScale(float scale) {
  gravityScale_ = scale;
  if (!body_) return;
  // A resting body would otherwise ignore its new gravity until something touched it.
  if (scale != body_->GetGravityScale()) body_->SetAwake(true);
  // Set after the comparison above, which needs the old value.
  body_->SetGravityScale(scale);
}

void RigidBody2D::setMass(float mass) {
  mass_ = mass;
  applyMass();
}

void RigidBody2D::setDrag(float drag) {
  drag_ = drag;
  if (body_) body_->SetLinearDamping(drag);
}

void RigidBody2D::setAngularDrag(float drag) {
  angularDrag_ = drag;
  if (body_) body_->SetAngularDamping(drag);
}

void RigidBody2D::setFreezeRotation(bool freeze) {
  freezeRotation_ = freeze;
  if (!body_) return;
  body_->SetFixedRotation(freeze);
  // Box2D also recomputes mass from the shapes when this flag changes.
  applyMass();
}

void RigidBody2D::setContinuous(bool continuous) {
  continuous_ = continuous;
  if (body_) body_->SetBullet(continuous);
}

// ---- motion --------------------------------------------------------------------------------

Vec2 RigidBody2D::velocity() const { return body_ ? fromB2(body_->GetLinearVelocity()) : initialVelocity_; }

void RigidBody2D::setVelocity(Vec2 velocity) {
  if (body_) body_->SetLinearVelocity(ek::toB2(velocity));
  else initialVelocity_ = velocity;
}

float RigidBody2D::angularVelocity() const { return body_ ? body_->GetAngularVelocity() * kRadToDeg : 0.0f; }

void RigidBody2D::setAngularVelocity(float degreesPerSecond) {
  if (body_) body_->SetAngularVelocity(degreesPerSecond * kDegToRad);
}

void RigidBody2D::addForce(Vec2 force, ForceMode2D mode) {
  if (!body_) {
    // An impulse changes velocity at once, so it can be stored: 6 on a mass of 2 adds 3. A plain
    // force acts over a step and has no effect without a body.
    if (mode == ForceMode2D::Impulse && bodyType_ == RigidbodyType2D::Dynamic)
      initialVelocity_ += force / (mass_ > kMinimumMass ? mass_ : kMinimumMass);
    return;
  }
  if (mode == ForceMode2D::Impulse) body_->ApplyLinearImpulseToCenter(ek::toB2(force), true);
  else body_->ApplyForceToCenter(ek::toB2(force), true);
}

Vec2 RigidBody2D::position() const { return body_ ? fromB2(body_->GetPosition()) : transform().position().xy(); }

void RigidBody2D::setPosition(Vec2 position) {
  Vec3 current = transform().position();
  transform().setPosition({position.x, position.y, current.z});
  if (!body_) return;
  // Records the new pose, so the next syncBeforeStep does not treat this move as a second
  // teleport.
  remember(poseOf(transform()));
  // Called on both sides of the move: for a static body, the first call wakes what rested at the
  // old place and the second what lies at the new one.
  physics_->wakeBodiesTouching(*body_);
  body_->SetTransform(ek::toB2(synced_.position), synced_.angle);
  physics_->wakeBodiesTouching(*body_);
}

bool RigidBody2D::isAwake() const { return body_ && body_->IsAwake(); }

void RigidBody2D::wakeUp() {
  if (body_) body_->SetAwake(true);
}

// ---- following the object ------------------------------------------------------------------

void RigidBody2D::remember(const Pose2D& pose) {
  // Pose, exact rotation and stamp are stored together, since syncBeforeStep compares the
  // transform with all of them.
  synced_ = pose;
  syncedRotation_ = transform().rotation();
  syncedAt_ = Transform::latestStamp();
}

void RigidBody2D::syncBeforeStep() {
  // Cheap tests first: most bodies were not touched by code since the last step.
  if (transform().lastChange() <= syncedAt_) return;
  // Advanced even when the pose proves unchanged, so the same harmless change is not examined
  // again next step.
  syncedAt_ = Transform::latestStamp();
  Vec2 position = transform().position().xy();
  Quat rotation = transform().rotation();
  // Exact comparison is enough, because the stored values were read from this same transform.
  if (position == synced_.position && sameRotation(rotation, syncedRotation_)) return;
  remember(poseOf(transform()));
  physics_->wakeBodiesTouching(*body_);
  body_->SetTransform(ek::toB2(synced_.position), synced_.angle);
  physics_->wakeBodiesTouching(*body_);
}

void RigidBody2D::syncAfterStep() {
  // A sleeping body has not moved, so its object's transform and change stamp are left alone.
  if (bodyType_ == RigidbodyType2D::Static || !body_->IsAwake()) return;
  Vec3 current = transform().position();
  b2Vec2 p = body_->GetPosition();
  transform().setPosition({p.x, p.y, current.z});
  float angle = body_->GetAngle();
  if (!freezeRotation_ && angle != synced_.angle) {
    // Keep a mirrored object mirrored: its visible turn is the opposite of its z angle.
    Vec2 right = transform().right().xy(), up = transform().up().xy();
    // The cross product of right and up is negative when mirrored: right (-1, 0) and up (0, 1)
    // give -1.
    bool mirrored = right.x * up.y - right.y * up.x < 0;
    float degrees = angle * kRadToDeg;
    // A body angle of 30 degrees becomes Euler (0, 0, 30), or (0, 180, -30) when mirrored.
    transform().setRotation(Quat::fromEuler({0, mirrored ? 180.0f : 0.0f, mirrored ? -degrees : degrees}));
  }
  // What the object reports now, so the next step sees no teleport unless code moves it.
  if (freezeRotation_) {
    // Only the position was written, so the stored angle and rotation still hold. It is read back
    // from the transform, not taken from p, because the next comparison is exact and a parent's
    // transform can introduce rounding.
    synced_.position = transform().position().xy();
    syncedAt_ = Transform::latestStamp();
  } else {
    remember(poseOf(transform()));
  }
}

}  // namespace ek
