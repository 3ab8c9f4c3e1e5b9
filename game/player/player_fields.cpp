// The hero's data fields and its entry in the --report file.

#include <nlohmann/json.hpp>

#include "engine/audio/audio_source.h"
#include "engine/physics/capsule_collider_2d.h"
#include "engine/physics/rigid_body_2d.h"
#include "game/player/animation/animator_controller.h"
#include "game/player/player_controller.h"
#include "game/player/sensors/layer_checker.h"

void PlayerController::declareFields(ek::Fields& f) {
  // HandleJump adds gravity times (multiplier - 1), so 1 leaves gravity as it is and 3 adds twice
  // the pull on top.
  f("speed", speed)("jumpForce", jumpForce)("doubleJumpForce", doubleJumpForce)("fallMultiplier", fallMultiplier);
  // dashSpeed is applied as an impulse after the velocity is zeroed; dashDuration is the seconds
  // until CheckDash gives movement back.
  f("lowJumpMultiplier", lowJumpMultiplier)("dashSpeed", dashSpeed)("dashDuration", dashDuration);
  f("climbSpeed", climbSpeed)("jumpForceFromWall", jumpForceFromWall)("jumpForceFromCorner", jumpForceFromCorner);
  // Shared by ladders and ropes: x is scaled by the horizontal input, y is applied whole.
  f("jumpForceFromLadder", jumpForceFromLadder);
  f("rigidBody2D", rigidBody2D)("collider2D", collider2D)("capsuleCollider2D", capsuleCollider2D);
  // The standing shape also stands in for the real one in standsOn: with the capsule out of the
  // simulation, an offset.y of 0.5 and a size.y of 2 put the body's bottom 0.5 below the position.
  f("standCapsuleData", standCapsuleData)("crouchCapsuleData", crouchCapsuleData);
  // Either foot is enough to be grounded, but lastPositionOnGround follows footA when facing right
  // and footB when facing left.
  f("footA", footA)("footB", footB)("wallChecker", wallChecker)("upBlockChecker", upBlockChecker);
  f("ladderCheckerUp", ladderCheckerUp)("ladderCheckerDown", ladderCheckerDown);
  // The upper sensor alone decides whether the hero is on a rope; the lower one is preferred for
  // the x to snap to.
  f("ropeCheckerUp", ropeCheckerUp)("ropeCheckerDown", ropeCheckerDown);
  f("grabWallChecker", grabWallChecker)("blockChecker", blockChecker);
  f("animatorController", animatorController)("spriteHolder", spriteHolder);
  f("walkSmoke", walkSmoke)("wallSmoke", wallSmoke)("jumpSfx", jumpSfx);
  f("isControlable", isControlable);
  // These maxima and strength are starting values: LoadHeroVariables overwrites them whenever a
  // save system exists, then fills health and SP up to them.
  f("initialHealth", initialHealth)("initialSpPoints", initialSpPoints)("initialMpPoints", initialMpPoints);
  // Doubles as the SP refill rate, capped at 30 points/s, so a strength of 45 refills no faster
  // than 30.
  f("strength", strength);
}

namespace {
// Two bare numbers in braces become a JSON array, [x, y], not an object.
nlohmann::json vec(ek::Vec2 v) { return {v.x, v.y}; }
}  // namespace

void PlayerController::report(nlohmann::json& entry) const {
  // spPoints and spPointsShown can differ: a cost of 37 with 20 left shows 0 but keeps the 20,
  // until the next change.
  entry["counters"] = {{"health", health},         {"initialHealth", initialHealth}, {"spPoints", _spPoints},
                       {"spPointsShown", spPointsShown_}, {"initialSpPoints", initialSpPoints},
                       {"mpPoints", mpPoints},     {"initialMpPoints", initialMpPoints},
                       {"soulsNumber", soulsNumber}, {"heartsNumber", heartsNumber}, {"heroLevel", heroLevel}};
  // jumpButtonPressed is what starts a jump, while jumpButtonIsBeingPressed keeps a rise from
  // being cut short and drives rope and ladder slides. The roll takes its direction from
  // movementDirectionNoZero, the facing from lastmovementDirection.
  entry["snapshot"] = {{"movementDirection", vec(movementDirection)},
                       {"lastmovementDirection", vec(lastmovementDirection)},
                       {"movementDirectionNoZero", vec(movementDirectionNoZero)},
                       {"jumpButtonPressed", jumpButtonPressed},
                       {"jumpButtonIsBeingPressed", jumpButtonIsBeingPressed},
                       {"dashButtonPressed", dashButtonPressed},
                       {"attackButtonPressed", attackButtonPressed}};
  // An initialJumpY of 0 means no fall start is recorded yet. distanceJump is set on landing and
  // kept until the next one: a fall from 12 to 3 gives 9. rotationY is the chosen facing, which
  // the transform takes on a frame later.
  entry["locomotion"] = {{"initialJumpY", initialJumpY},
                         {"distanceJump", distanceJump},
                         {"lastDirectionRoll", lastDirectionRoll},
                         {"lastPositionOnGround", vec(lastPositionOnGround)},
                         {"rotationY", rotation.y},
                         {"currentAnimation", animatorController ? ek::enumName(animatorController->currentAnimation) : ""}};
  // Some flags lag or overlap by design of their routines: playerIsJumping turns true only 0.4 s
  // after takeoff, checkRoll comes a frame before playerIsRolling, and startClimbing outlasts
  // playerStartClimbing, clearing only after the regrab delay.
  entry["flags"] = {{"isControlable", isControlable},
                    {"playerCanMove", playerCanMove},
                    {"playerCanLook", playerCanLook},
                    {"canFlip", canFlip},
                    {"playerIsOnGround", playerIsOnGround},
                    {"playerIsOnWall", playerIsOnWall},
                    {"playerIsCrouch", playerIsCrouch},
                    {"playerIsGettingOffGround", playerIsGettingOffGround},
                    {"canRestoreCollider", canRestoreCollider},
                    {"canDoubleJump", canDoubleJump},
                    {"playerIsJumping", playerIsJumping},
                    {"playerIsDoubleJumping", playerIsDoubleJumping},
                    {"isRestoringFromFall", isRestoringFromFall},
                    {"playJumpSfx", playJumpSfx},
                    {"checkRoll", checkRoll},
                    {"playerIsRolling", playerIsRolling},
                    {"playerIsAttacking", playerIsAttacking},
                    {"canAttack", canAttack},
                    {"playerIsDoingDashingAttack", playerIsDoingDashingAttack},
                    {"playerIsFinishingDashingAttack", playerIsFinishingDashingAttack},
                    {"playerIsSliding", playerIsSliding},
                    {"startSliding", startSliding},
                    {"playerIsGrabOnWall", playerIsGrabOnWall},
                    {"playerIsJumpingFromWall", playerIsJumpingFromWall},
                    {"playerIsJumpingFromCorner", playerIsJumpingFromCorner},
                    {"playerCanClimbOnWall", playerCanClimbOnWall},
                    {"playerIsClimbingALadder", playerIsClimbingALadder},
                    {"playerIsClimbing", playerIsClimbing},
                    {"playerIsOnRope", playerIsOnRope},
                    {"playerIsOnMovableChain", playerIsOnMovableChain},
                    {"playerStartClimbing", playerStartClimbing},
                    {"startClimbing", startClimbing},
                    {"canCheckRope", canCheckRope},
                    {"canFinishClimb", canFinishClimb},
                    {"playerIsSlidingOnRope", playerIsSlidingOnRope},
                    {"playerIsRecovering", playerIsRecovering},
                    {"playerIsDead", playerIsDead},
                    {"takingHealth", takingHealth},
                    {"playerIsEnteringDoor", playerIsEnteringDoor},
                    {"godMode", godMode},
                    {"isGod", isGod}};
}
