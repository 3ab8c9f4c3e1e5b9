#pragma once
// The hero. One component on the hero's object that owns its body, capsule, ten sensors and
// animation wrapper, and runs all of its logic in update() as a fixed order of handlers (see
// player_controller.cpp). The handlers live in source files by concern:
//   player_controls.cpp    the input snapshot
//   player_locomotion.cpp  wall and ground checks, drop-through, running, crouching, facing
//   player_jump.cpp        gravity shaping, jumps, airborne animations, landing
//   player_roll.cpp        the roll
//   player_climbing.cpp    walls, ladders, ledges, ropes
//   player_attacks.cpp     the sword combo, air slash and power-up use
//   player_dash_attack.cpp the dash attack
//   player_vitals.cpp      counters, their setters and refills, heart use
//   player_damage.cpp      taking damage, knock-back, death and restart
//   player_doors.cpp       door passages and prayer
//   player_fields.cpp      data fields and the --report entry

#include <optional>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/math.h"
#include "engine/core/object.h"
#include "game/combat/i_damage_reporter.h"
#include "game/flow/state_reporters.h"
#include "game/player/animation/animation_id.h"
#include "game/player/capsule_data.h"
#include "game/player/i_movable_chain.h"
#include "game/player/input/controls_reading.h"

namespace ek {
class RigidBody2D;
class Collider2D;
class CapsuleCollider2D;
class SpriteRenderer;
}  // namespace ek
class LayerChecker;
class AnimatorController;
class DashChecker;
class SwordController;
class SpriteFadeEffect;
class IPowerUpOwner;
namespace CombatSystem2D {
class DamageFeedbackEffect;
}

class PlayerController : public ek::Component,
                         public IMovableChain,
                         public CombatSystem2D::IDamageReporter,
                         public ISoulReporter {
  EK_COMPONENT(PlayerController)
 public:
  static constexpr const char* kTemplatePath = "Hero/Hero";
  /// The speed asked of an SP refill (RecoverSp), after an attack or a level bought.
  static constexpr float kSpRefillSpeed = 12;
  /// A sword swing, the hero's or its shadow's: seconds from the hit to the sword's zone
  /// opening, and seconds the zone stays open.
  static constexpr float kSwingDelay = 0.1f, kSwingWindow = 0.2f;

  /// The hero: the registered one, else the first in the loaded scenes, else (outside menu
  /// scenes, whose names contain "Screen") a new one from "Hero/Hero". Kept across loads.
  /// Null in a menu scene with no hero, or when the template is missing.
  static PlayerController* instance();

  // ---- tuning (template data may override) ----
  float speed = 8;              // run speed, units/s
  float jumpForce = 12;         // ground jump impulse
  float doubleJumpForce = 12;   // double jump impulse
  float fallMultiplier = 2.5f;  // gravity factor while falling
  float lowJumpMultiplier = 2;  // gravity factor while rising with jump released
  float dashSpeed = 12;         // roll impulse (also the dash-attack speed)
  float dashDuration = 0.2f;    // seconds a roll lasts
  float deltaRotationZ = 90;    // degrees: sprite correction of a dash attack facing left
  // Climbing (player_climbing.cpp, player_ladder.cpp, player_rope.cpp).
  float climbSpeed = 4;             // ladder and rope climbing, units/s at full stick
  float slidingRopeSpeed = 0;       // 3 while sliding down a ladder or rope (jump held with down)
  ek::Vec2 jumpForceFromWall;       // wall-jump impulse parts
  ek::Vec2 jumpForceFromCorner;     // ledge-vault impulse parts
  ek::Vec2 jumpForceFromLadder;     // impulse when jumping off a ladder, rope or chain
  MovableChainType movableChainType = MovableChainType::Up;  // the chain being climbed
  float chainSpeed = 0;

  // ---- input snapshot, written only by HandleControls ----
  ek::Vec2 movementDirection;
  ek::Vec2 lastmovementDirection;
  ek::Vec2 movementDirectionNoZero;
  bool jumpButtonPressed = false;
  bool jumpButtonIsBeingPressed = false;
  bool dashButtonPressed = false;
  bool attackButtonPressed = false;

  // ---- run-time locomotion values ----
  ek::Vec3 rotation;
  ek::Vec2 lastPositionOnGround;
  float initialJumpY = 0;
  float distanceJump = 0;
  float lastDirectionRoll = 0;

  // ---- parts (set in the template; body and colliders fetched in awake) ----
  ek::Handle<ek::RigidBody2D> rigidBody2D;
  // The main collider, switched off to drop through a one-way platform. The template makes
  // it the capsule and adds a small feet box on a layer that ignores one-way platforms, so a
  // hero dropping through still lands on the solid floor below.
  ek::Handle<ek::Collider2D> collider2D;
  ek::Handle<ek::CapsuleCollider2D> capsuleCollider2D;
  CapsuleData standCapsuleData;
  CapsuleData crouchCapsuleData;
  ek::Handle<LayerChecker> footA, footB, wallChecker, upBlockChecker, ladderCheckerUp, ladderCheckerDown,
      ropeCheckerUp, ropeCheckerDown, grabWallChecker, blockChecker;
  ek::Handle<AnimatorController> animatorController;
  ek::Handle<ek::GameObject> spriteHolder;
  ek::Handle<ek::GameObject> walkSmoke, wallSmoke;
  std::vector<std::string> jumpSfx;         // clip paths
  ek::Handle<SwordController> swordController;
  ek::Handle<DashChecker> dashChecker;
  ek::Handle<CombatSystem2D::DamageFeedbackEffect> damageFeedbackEffect;
  ek::Handle<SpriteFadeEffect> spriteFadeEffect;
  std::string damagePrefab;  // template of the remains left on death
  std::string bloodPrefab;   // template of the blood spilt on each hit
  std::vector<std::string> attackSfx, damageSfx;  // one plays at random
  std::string combo1Sfx, combo2Sfx, combo3Sfx, recoverHealthSfx;

  // ---- state flags ----
  bool isControlable = true;
  bool playerCanMove = true;
  bool playerCanLook = true;
  bool canFlip = true;
  bool playerIsOnGround = false;
  bool playerIsOnWall = false;
  bool playerIsCrouch = false;
  bool playerIsGettingOffGround = false;
  bool canRestoreCollider = false;
  bool canDoubleJump = false;
  bool playerIsJumping = false;
  bool playerIsDoubleJumping = false;
  bool isRestoringFromFall = false;
  bool playJumpSfx = false;
  bool checkRoll = false;
  bool playerIsRolling = false;
  bool playerIsAttacking = false;
  bool canAttack = true;
  bool playerIsDoingDashingAttack = false;
  bool playerIsFinishingDashingAttack = false;
  bool playerIsSliding = false;
  bool startSliding = false;
  bool playerIsGrabOnWall = false;
  bool playerIsJumpingFromWall = false;
  bool playerIsJumpingFromCorner = false;
  bool playerCanClimbOnWall = true;
  bool playerIsClimbingALadder = false;
  bool playerIsClimbing = false;
  bool playerIsOnRope = false;
  bool playerIsOnMovableChain = false;
  bool playerStartClimbing = false;
  bool startClimbing = false;
  bool canCheckRope = true;
  bool canFinishClimb = true;
  bool playerIsSlidingOnRope = false;
  bool playerIsRecovering = false;
  bool playerIsDead = false;
  bool takingHealth = false;
  bool playerIsEnteringDoor = false;

  // ---- counters (-1: not loaded yet) ----
  float health = -1;
  int initialHealth = 100;
  int initialSpPoints = 100;
  float mpPoints = -1;
  int initialMpPoints = 100;
  float strength = 10;  // also the SP refill speed, points/s
  int soulsNumber = -1;
  int heartsNumber = -1;
  int heroLevel = -1;
  bool godMode = true;
  bool isGod = false;

  /// SP points; the setter clamps to [0, initialSpPoints], keeps the old value for a request
  /// below 0 and tells the HUD only about changes (see player_vitals.cpp).
  float spPoints() const { return _spPoints; }
  void setSpPoints(float value);
  /// The SP value the HUD was last told (the HUD shows 0 while a cost exceeds what is left).
  float spPointsShown() const { return spPointsShown_; }
  // The other counters are read directly; these setters keep their rules and tell the HUD
  // about changes.
  /// Clamped to [0, initialHealth].
  void setHealth(float value);
  /// Clamped to [0, initialMpPoints]; like SP, a request below 0 keeps the stored points.
  void setMpPoints(float value);
  /// Stored as 0 at least; the HUD hears the value asked for.
  void setSoulsNumber(int value);
  void setHeartsNumber(int value);
  /// Stored unchanged.
  void setHeroLevel(int value);

  // Refill state.
  float recoverHpSpeed = 0, recoverSpSpeed = 0;
  float recoverHpAmount = 0, recoverSpAmount = 0;
  float currentHpRecovered = 0, currentSpRecovered = 0;
  bool recoveringHp = false, recoveringSp = false;
  /// Adds `amount` to the health refill, at min(speed, 30) points/s.
  void RecoverHp(float amount, float speed);
  /// Adds `amount` to the SP refill, at min(strength, 30) points/s; `speed` is not used.
  void RecoverSp(float amount, float speed);

  // ---- operations other parts of the game call ----
  /// One more healing heart (heart pick-ups).
  void GiveHeart() { setHeartsNumber(heartsNumber + 1); }
  /// A soul reached the hero: 10 souls more.
  void OnReceiveSoul() override { setSoulsNumber(soulsNumber + 10); }
  /// A hit: ignored while immune (recovering, dead, rolling, dash-attacking) or outside the
  /// in-game state; otherwise blink, lose the points (not in god mode), bleed, and either
  /// recover with a knock-back or die (player_damage.cpp).
  void TakeDamage(int damagePoints) override;
  /// Death: souls left behind, remains, game over. A god-mode hero falling into a kill zone
  /// goes back to its last ground position instead.
  void Die() override;
  /// Kneels at a checkpoint: no control until FinishPray.
  void Pray();
  /// Rises again once the checkpoint's level-up screen has closed.
  void FinishPray() { startRoutine(_FinishPray()); }
  /// Whether the hero holds a power-up.
  bool HasPowerUp() const;
  /// Stops the hero and puts it at (x, y, 0).
  void UpdatePosition(float x, float y);
  /// Stops the hero and moves it to x, keeping its y.
  void UpdatePositionX(float x);
  /// Makes the sprite fully transparent, except on Floor1 or without a sprite holder.
  void Hide();
  /// True while the sprite is fully transparent (hidden during a scene change).
  bool spriteHidden() const;
  /// Back to life after a game over or when a saved game continues.
  void RestartGameObject();
  /// Into a floor's exit door: control off, standing still, idle, then the sprite fades out.
  /// The portal waits for it (player_doors.cpp).
  ek::Routine EnterDoor();
  /// Out of an arrival door: the sprite fades in, control comes back, and every
  /// IPlayerStateReporter hears OnExitDoor.
  ek::Routine ExitDoor();
  AnimatorController* GetAnimatorController() const;
  /// True when the foot that found something last stands on a one-way platform.
  bool IsEffectorGround() const;
  /// A moving chain grabbed: remembers its direction and speed.
  void TouchingMovableChain(MovableChainType type, float speed) override;
  /// Ends a rope or chain climb (also when the hero is hit on one); the rope is not grabbed
  /// again for 0.2 s.
  void FinishClimbing();

  // ---- the per-frame handlers, in their order ----
  void HandleControls();
  void HandleRecoverHealth();
  void CheckWall();
  void CheckGround();
  void HandleGetOffGround();
  void HandleDashAttack();
  void UpdateMovement();
  void UpdateLookDirection();
  void HandleJump();
  void HandleAttack();
  void HandleWallMovement();
  void ClimbLadder();
  void HandleGrabOnWall();
  void HandleDash();
  void CheckRope();
  void HandleRopeMovement();
  void UpdateDustEffects();

  void declareFields(ek::Fields& f) override;
  void report(nlohmann::json& entry) const override;
  void awake() override;
  void update() override;

 private:
  /// Fills the snapshot from one reading; the "last" pairs keep an axis's value while it is 0.
  void applyControls(const ControlsReading& reading);

  // Body helpers; all no-ops without a body.
  ek::Vec2 velocity() const;
  void setVelocity(ek::Vec2 v);
  void addImpulse(ek::Vec2 impulse);
  void setColliderEnabled(bool enabled);
  void reshapeCapsule(const CapsuleData& shape);
  void playAnimation(AnimationId id);
  void setSpriteAlpha(float alpha);
  void PlayJumpSfx();
  /// Counters and the saved position from the current save slot (see player_vitals.cpp).
  void LoadHeroVariables();

  /// The foot finds ground the hero stands on (not a one-way platform it is passing through).
  bool standsOn(const ek::Handle<LayerChecker>& foot);
  /// The one-way platform the hero's body was last inside, while it rises out of it.
  ek::Handle<ek::Collider2D> platformRisenThrough;
  ek::Routine RestoreCollider();
  ek::Routine HandleJumpAnimation();
  ek::Routine HandleisRestoringFromFall();
  ek::Routine CheckDash();
  ek::Routine RecoverSpRoutine();
  ek::Routine RecoverHpRoutine();
  ek::Routine HealingPause();
  ek::Routine KnockBack();
  ek::Routine _FinishPray();
  ek::Routine HandlePowerUp();
  ek::Routine HandleJumpAttack();
  ek::Routine HandleCombo();
  /// One window for the next combo hit; true when the hit came.
  ek::Routine ComboWindow(const std::string& comboSfx, AnimationId animation, bool& executed);
  void ComboHit(const std::string& comboSfx, AnimationId animation);
  void PayAttackSp();
  void SwingSword(float delay, float duration);
  ek::Routine FinishDashAttack();
  ek::Routine OnExitDash();
  void SetSpriteHolderRotationZ(float degrees);
  void HideDustEffects();
  IPowerUpOwner* powerUpHolderController() const;
  void SpillSouls();
  // Climbing routines.
  ek::Routine JumpFromWall();
  ek::Routine FinishGrabOnWall();
  ek::Routine JumpFromCorner();
  ek::Routine FinishClimb();
  ek::Routine StartRopeClimbing();
  ek::Routine RestaureCheckRope();
  void setKinematic(bool kinematic);
  void setGravityScale(float scale);
  void pauseAnimation(bool paused);
  /// The x of whatever `sensor` found last (the sensor is not asked again); nullopt if none.
  static std::optional<float> foundX(const ek::Handle<LayerChecker>& sensor);

  float _spPoints = -1;
  float spPointsShown_ = -1;
};
