#pragma once
/// A 2D rigid body. Colliders on its object and on child objects without a body of their own
/// move with it. The body follows its object: moving the object by code teleports the body
/// before the next physics step, and after each step the object takes the body's position
/// (and turn, for bodies that may rotate). Bodies stay upright unless freezeRotation is off.
/// Values may be read and set at any time after creation; units are world units (metres),
/// seconds and kilograms, angles in degrees.

#include <cstdint>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/data/enum_names.h"
#include "engine/physics/placement_2d.h"

class b2Body;

namespace ek {

class Collider2D;
class PhysicsWorld;

enum class RigidbodyType2D { Dynamic = 0, Kinematic = 1, Static = 2 };
EK_ENUM_NAMES(RigidbodyType2D, {"Dynamic", RigidbodyType2D::Dynamic}, {"Kinematic", RigidbodyType2D::Kinematic},
              {"Static", RigidbodyType2D::Static})

/// How addForce applies its vector: a force over the next step, or an instant impulse
/// (velocity change = impulse / mass).
enum class ForceMode2D { Force = 0, Impulse = 1 };

class RigidBody2D final : public Component {
  EK_COMPONENT(RigidBody2D)

 public:
  ~RigidBody2D() override;

  /// Dynamic bodies fall and collide; kinematic ones move only at their set velocity and
  /// ignore gravity; static ones never move. May be switched at run time.
  RigidbodyType2D bodyType() const { return bodyType_; }
  void setBodyType(RigidbodyType2D type);
  /// True for a kinematic body.
  bool isKinematic() const { return bodyType_ == RigidbodyType2D::Kinematic; }
  /// Kinematic when set, dynamic when cleared.
  void setIsKinematic(bool kinematic) { setBodyType(kinematic ? RigidbodyType2D::Kinematic : RigidbodyType2D::Dynamic); }

  /// Multiplier of the project's gravity for this body.
  float gravityScale() const { return gravityScale_; }
  void setGravityScale(float scale);
  /// Mass in kilograms, whatever the colliders' sizes.
  float mass() const { return mass_; }
  void setMass(float mass);
  /// Linear damping per second.
  float drag() const { return drag_; }
  void setDrag(float drag);
  /// Angular damping per second.
  float angularDrag() const { return angularDrag_; }
  void setAngularDrag(float drag);
  /// When set (the default) the body never turns.
  bool freezeRotation() const { return freezeRotation_; }
  void setFreezeRotation(bool freeze);
  /// Continuous collision for fast bodies (projectiles), so they do not pass through thin walls.
  bool continuous() const { return continuous_; }
  void setContinuous(bool continuous);

  /// Linear velocity in units per second.
  Vec2 velocity() const;
  void setVelocity(Vec2 velocity);
  /// Angular velocity in degrees per second (counter-clockwise).
  float angularVelocity() const;
  void setAngularVelocity(float degreesPerSecond);
  /// Force mode: applied during the next step. Impulse mode: velocity += impulse / mass at once.
  void addForce(Vec2 force, ForceMode2D mode = ForceMode2D::Force);

  /// The body's position (the object's, after each step).
  Vec2 position() const;
  /// Teleports body and object at once.
  void setPosition(Vec2 position);
  /// False while the simulation lets a resting body sleep (and before the body exists).
  bool isAwake() const;
  /// Wakes a sleeping body so it moves again at once; does nothing before the body exists.
  void wakeUp();

  /// The colliders moving with this body, in the order they joined it.
  const std::vector<Collider2D*>& attachedColliders() const { return colliders_; }

  void declareFields(Fields& f) override;
  void awake() override;
  void onEnable() override;
  void onDisable() override;
  void onDestroy() override;

 private:
  friend class PhysicsWorld;
  friend class Collider2D;

  PhysicsWorld* physics();
  /// The Box2D body, created on first need (colliders may ask before this component wakes).
  b2Body* ensureBody();
  /// Destroys the body; its colliders move to another body or become static.
  void releaseBody();
  /// Makes the body's mass the `mass` field again after fixtures or the type changed.
  void applyMass();
  void remember(const Pose2D& pose);
  /// Before a step: follow the object if code moved it.
  void syncBeforeStep();
  /// After a step: move the object to the body.
  void syncAfterStep();

  // Data.
  RigidbodyType2D bodyType_ = RigidbodyType2D::Dynamic;
  float gravityScale_ = 1;
  float mass_ = 1;
  float drag_ = 0;
  float angularDrag_ = 0.05f;
  bool freezeRotation_ = true;
  bool continuous_ = false;
  Vec2 initialVelocity_;

  // Run-time.
  PhysicsWorld* physics_ = nullptr;
  b2Body* body_ = nullptr;
  std::vector<Collider2D*> colliders_;
  Pose2D synced_;          // the object's pose when body and object last agreed
  Quat syncedRotation_;    // and its world rotation then (the pose's angle is derived from it)
  std::uint64_t syncedAt_ = 0;  // Transform stamp then: no later change, no need to compare
  int registryIndex_ = -1;
};

}  // namespace ek
